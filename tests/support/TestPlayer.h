#pragma once

#include "support/Player.h"

#include <gmock/gmock.h>

/// Lets GoogleTest print Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Zorbel::Testing {

/// A Player whose test fails on any QML warning or unhandled error that the test has not taken.
class TestPlayer : public Player {
public:
    using Player::Player;

    ~TestPlayer() override {
        Close();
        for (const QString& fault : TakeFaults())
            ADD_FAILURE() << fault.toStdString();
    }
};

} // namespace Zorbel::Testing
