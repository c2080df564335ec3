#pragma once

// The grants, each with its coin sound and toast, and the dialog that offers one.
class LayerHelper {
public:
    LayerHelper() = delete;

    static void GetKey() { GetKey(1); }
    static void GetKey(int num);
    static void GetAdRemoved();
    // Offers a key for a video.
    static void ShowShopLayer();
};
