#pragma once

// The 3D view's modes. No control of the workspace offers the layer meshes.
enum ViewMode : int {
    ViewNormal = 0,
    ViewOverhang = 1,
    ViewTransparent = 2,
    ViewXRay = 3,
    ViewLayerMeshes = 4,
    ViewLayerLines = 5
};

// The two modes that show the sliced layers instead of the objects.
inline bool isLayerViewMode(ViewMode mode)
{
    return mode == ViewLayerMeshes || mode == ViewLayerLines;
}

// The view's rod tool, as the support pop-up's SupportControlChanged(int)
// sends it. The two whole-plate tools act once and fall back to no tool.
enum SupportControl : int {
    SupportNoTool = 0,
    SupportAddRod = 1,
    SupportAllOverhangs = 2,
    SupportRemoveRod = 3,
    SupportRemoveAll = 4
};

inline SupportControl supportControlFromSignal(int type)
{
    return static_cast<SupportControl>(type);
}
