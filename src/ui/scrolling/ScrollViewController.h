#pragma once

#include <QRectF>
#include <vector>

namespace Zorbel {

/// The layout and limits of a `ScrollView`. Boxes are measured from the view's centre, and later ones lie towards the
/// positive side.
class ScrollViewController {
public:
    struct Settings {
        /// So many elements at each end never come to the centre.
        int gapOnIndex = 0;
        qreal gapBetweenElements = 0;
        /// How far the centre may pass the outermost elements that can come to it.
        QPointF leeway;
        /// With both, the elements stand in a row.
        Qt::Orientations scrollOrientation = Qt::Vertical;
    };

    void Configure(const Settings& settings) { settings_ = settings; }
    const std::vector<QRectF>& Elements() const { return elements_; }
    /// Where the view's centre may be.
    QRectF Bounds() const;

    /// The very first box stays where it is. An insertion pushes those on its side away from the centre.
    void AddElement(QRectF box, int index);
    /// Moves all boxes as far as the orientation and the bounds allow, and tells how far that was.
    QPointF ScrollBy(QPointF distance);
    /// Centres the nearest element that may be centred, if there is one.
    void ScrollTo(int elementIndex);

private:
    int Count() const { return static_cast<int>(elements_.size()); }
    bool IsRow() const { return settings_.scrollOrientation.testFlag(Qt::Horizontal); }
    int GetDirection(int index) const;
    void MoveElementToPosition(int index, int direction);
    QPointF ApplyBoundsLimit(QPointF distance) const;
    QPointF ApplyOrientation(QPointF distance) const;

    Settings settings_;
    std::vector<QRectF> elements_;
};

} // namespace Zorbel
