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
