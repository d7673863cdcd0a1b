/*
 * Opens popups from QML blueprints, clicks by emitting their signals, and steps frames so that
 * closing and animation can happen. A `QPointer` turns null when its popup is destroyed, which
 * shows when it went.
 */
#include "foundation/localization/tests/LocalizedStage.h"
#include "foundation/popups/AnimatedPopup.h"
#include "foundation/popups/Popup.h"

namespace Vantrel {
namespace {

using namespace std::chrono_literals;

struct TestNumberPopup : EditablePopup<int> {
    void SetFormsValue(const int& value, const QVariantList& = {}) override { number = value; }
    int GetFormsValue() const override { return number; }

    int number = 0;
};

ZORBEL_QML_TYPE(TestNumberPopup);

using Popups = LocalizedStage;

TEST_F(Popups, AClickRunsEveryActionOnceWithTheFormsValueAndCloses) {
    const QPointer popup = &Show<TestNumberPopup>("foundation/popups/tests/NumberPopup.qml");
    QString calls;
    popup->SetId("test/long");
    // This action is set before the first step and the form's action after it; both must run, in
    // that order. The empty secondary action is ignored.
    popup->Setup([&] { calls += "early "; }, {});
    Step();
    popup->SetPrimary([&](int number) { calls += QString::number(number); });
    popup->SetFormsValue(7);
    EXPECT_EQ(popup->content()->text(), "Brush");

    Q_EMIT popup->primaryClicked();
    // The popup still exists in this frame, yet a second click must not repeat the actions.
    Q_EMIT popup->primaryClicked();
    EXPECT_EQ(calls, "early 7");
    Step();
    EXPECT_FALSE(popup);
}

TEST_F(Popups, AnAnimatedQuestionGoesOnlyAfterItsExit) {
    auto& manager = Show<VantrelPopupManager>("foundation/popups/tests/Asker.qml");
    QMetaObject::invokeMethod(&manager, "asked");
    const QPointer question = manager.Find<VantrelPopupYesNo>();
    ASSERT_TRUE(question);

    Q_EMIT question->yesClicked();
    // The yes answer leaves the question open, even after a second.
    Step(1s);
    ASSERT_TRUE(question);
    Q_EMIT question->noClicked();
    // After the no answer the exit is still running at 400 ms and over by 600 ms.
    Step(400ms);
    EXPECT_TRUE(question);
    Step(200ms);
    EXPECT_FALSE(question);
    EXPECT_EQ(manager.property("answers"), "yn");
}

} // namespace
} // namespace Vantrel
