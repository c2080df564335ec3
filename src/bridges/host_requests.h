#pragma once

#include "core/scene_singleton.h"

// Controllers that only the host calls, by message. Each is addressed by its class name.

class exitController final : public SceneSingleton<exitController> {
public:
    void reqExit();
    void noInternet();

private:
    void takeCharge() override;
};

class platformController final : public SceneSingleton<platformController> {};

namespace GameModel {

class rateController final : public SceneSingleton<rateController> {
public:
    void rateInGame();

private:
    void takeCharge() override;
};

// There are no other games to show; the host may still ask.
class moregameController final : public SceneSingleton<moregameController> {
public:
    void moregameInGame() {}
    void reqIsShowMoreGame() {}

private:
    void takeCharge() override;
};

}  // namespace GameModel
