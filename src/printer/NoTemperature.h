#pragma once

// The temperature the printer link reports for a heater it has no reading of;
// never a reading itself.
constexpr float kNoTemperature = -273.0f;
