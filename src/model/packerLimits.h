#pragma once

// Limits the footprint packer works with; the scene writes them whenever the
// plate size, the gaps, the head size or the one-by-one mode change.
extern float packerAreaWidth;
extern float packerAreaDepth;
extern float packerGantryHeight;
extern float packerClearanceY;
extern float packerClearanceX;
extern float packerDistanceX;
extern float packerDistanceY;
