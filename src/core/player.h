#pragma once

#include "engine/signal.h"

using PlayerKeysChangeEventHandler = engine::Action;
using PlayerTiliChangeEventHandler = engine::Action;

// The wallet. Every write raises its event, even when the value stays the same.
class Player {
public:
    int keys() const { return _keys; }
    void setKeys(int keys) {
        _keys = keys;
        playerKeysChangeEventHandler.emit();
    }

    // Stored with the keys, but buys nothing.
    int tili() const { return _tili; }
    void setTili(int tili) {
        _tili = tili;
        playerTiliChangeEventHandler.emit();
    }

    engine::Signal<> playerKeysChangeEventHandler;
    engine::Signal<> playerTiliChangeEventHandler;

private:
    int _keys = 0;
    int _tili = 0;
};
