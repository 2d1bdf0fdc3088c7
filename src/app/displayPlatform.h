#pragma once

// Settings that must precede the application object: pictures with their
// "@2x" files on high-density screens, and XWayland under Wayland, which
// does not let a program place its own windows (the tool pop-ups do).
void prepareDisplayPlatform();
