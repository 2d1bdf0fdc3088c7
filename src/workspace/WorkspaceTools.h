#pragma once

class WorkspaceProbe;

// Which of the workspace's tools is open: a transform tool or the support
// tool, one at a time, and the start/end G-code pop-up.
class WorkspaceTools
{
public:
    enum Tool { Translate, Rotate, Scale, Support, ToolCount };

    bool isOpen(Tool tool) const { return m_open[tool]; }
    void setOpen(Tool tool, bool open) { m_open[tool] = open; }
    // A transform tool is being opened or closed: its reports are no edit.
    bool isToggling() const { return m_bToggling; }
    void setToggling(bool toggling) { m_bToggling = toggling; }
    bool isStartEndShown() const { return m_bStartEndShown; }
    void setStartEndShown(bool shown) { m_bStartEndShown = shown; }

private:
    friend class WorkspaceProbe;

    bool m_open[ToolCount] = {};
    bool m_bToggling = false;
    bool m_bStartEndShown = false;
};
