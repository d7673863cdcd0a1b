#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// Plays without a plan, preferring what it has tried least. It knows only how to answer the parental gate, get an
/// account and start the three kinds of brushing, without which it would see little of the game.
class Monkey {
public:
    Monkey(Player& player, quint32 seed) : player_(player), random_(seed) {}

    /// Throws a PlayerError if the game has offered no way on for minutes.
    void Act();

    /// The screens it has been on, as "Scene/Screen".
    const std::set<QString>& Visited() const { return visited_; }
    /// What it did last, oldest first.
    QString Trail() const { return trail_.join('\n'); }

private:
    QString Place();
    QString ChooseControl(const QStringList& controls);
    void Use(const QString& control);
    void Meddle();
    void WaitForAWayOn();
    void GoBrushing();
    void GetAnAccount();
    void Note(const QString& deed);
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

    Player& player_;
    engine::Random random_;
    std::map<QString, int> tries_;
    std::set<QString> visited_;
    QStringList trail_;
    int accounts_ = 0;
};

} // namespace Zorbel::Testing
