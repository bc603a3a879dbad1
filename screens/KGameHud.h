#pragma once

#include "Korvel/interface/KInterface.h"

class CKMessage;

// The head-up display. It knows no ship and no weapon: all it shows, it hears on the bus. It does more than
// show, though. The player's hull, the planet's health and the score are kept here, and so it is the HUD that
// declares a mission lost, locks the rockets on, and ends the mission when the result has been on view.
// The work is shared among the classes in hud/, most of which arrange their windows around the aim point.
class CKGameHud final : public CKInterface {
public:
    CKGameHud();
    ~CKGameHud() override;

    // Comes before any other call, and again before each game: all starts afresh but the campaign's score.
    Status Init() override;
    Status Update(float dt) override;
    // The alarms are heard only while the HUD is shown.
    void Show(bool show) override;

    // The first step of `Update`. Call it instead in a frame in which the HUD is off view, and nothing that
    // is said only once is lost.
    void ReadMessages();

    // Not every mission has a planet to defend or a permanent shield.
    void ShowBars(bool planet, bool shield);

    // Both are 100 when whole.
    float Hull() const;
    float PlanetHealth() const;
    int GetScore() const;
    void ResetScore();

private:
    struct Parts;

    void Read(const CKMessage& message);
    void OnDamage();

    std::unique_ptr<Parts> parts;
};
