#pragma once

#include "core/change_event.h"

using PlayerKeysChangeEventHandler = ChangeEvent;
using PlayerTiliChangeEventHandler = ChangeEvent;

// The wallet. Every write raises its event, even when the value stays the same.
class Player {
public:
    int keys() const { return _keys; }
    void setKeys(int keys) {
        _keys = keys;
        playerKeysChangeEventHandler.raise();
    }

    // Stored with the keys, but buys nothing.
    int tili() const { return _tili; }
    void setTili(int tili) {
        _tili = tili;
        playerTiliChangeEventHandler.raise();
    }

    PlayerKeysChangeEventHandler playerKeysChangeEventHandler;
    PlayerTiliChangeEventHandler playerTiliChangeEventHandler;

private:
    int _keys = 0;
    int _tili = 0;
};
