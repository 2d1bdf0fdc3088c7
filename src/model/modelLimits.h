#pragma once

// Larger than any printer prints, in millimetres: a model or a support rod
// beyond it is refused, so sizes and positions stay far inside the ranges
// the forms and the view convert them to.
constexpr float kMaxModelExtent = 100000.0f;
