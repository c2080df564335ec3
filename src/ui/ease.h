#pragma once

namespace ui {

// The packer writes these by number: keep them in the order of its list.
enum class Ease { Linear, QuadIn, QuadOut, SineInOut, BackOut, BounceOut };

float eased(Ease curve, float progress);

// Lands exactly on `to`.
template <class T>
T between(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

}  // namespace ui
