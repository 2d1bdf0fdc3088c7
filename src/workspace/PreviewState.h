#pragma once

class WorkspaceProbe;

// Where the workspace's layer preview stands: a slice under way, the feed
// of the layer views, and the course of the parse-and-cache run.
class PreviewState
{
public:
    bool isSlicing() const { return m_bSlicing; }
    void setSlicing(bool slicing) { m_bSlicing = slicing; }
    // The views are allocated for the running feed: fed layers are taken.
    bool isFeeding() const { return m_bFeeding; }
    void setFeeding(bool feeding) { m_bFeeding = feeding; }
    // The running feed ended because the view did not take a hand-over in time.
    bool hasFeedTimedOut() const { return m_bFeedTimedOut; }
    void setFeedTimedOut(bool timedOut) { m_bFeedTimedOut = timedOut; }
    // The parse-and-cache run started after the latest slice request.
    bool isCacheRunCurrent() const { return m_bCacheRunCurrent; }
    void setCacheRunCurrent(bool current) { m_bCacheRunCurrent = current; }
    // The line view was reserved for the parse-and-cache run's feed and not
    // cleared since.
    bool hasLinesWhileCaching() const { return m_bLinesWhileCaching; }
    void setLinesWhileCaching(bool reserved) { m_bLinesWhileCaching = reserved; }
    // The parse-and-cache run has reported its end and its thread has not
    // ended yet; whether the view holds every layer it fed then.
    bool isCacheRunEnding() const { return m_bCacheRunEnding; }
    void setCacheRunEnding(bool ending) { m_bCacheRunEnding = ending; }
    bool hasCacheRunFedLines() const { return m_bCacheRunFedLines; }
    void setCacheRunFedLines(bool fed) { m_bCacheRunFedLines = fed; }

private:
    friend class WorkspaceProbe;

    bool m_bSlicing = false;
    bool m_bFeeding = false;
    bool m_bFeedTimedOut = false;
    bool m_bCacheRunCurrent = false;
    bool m_bLinesWhileCaching = false;
    bool m_bCacheRunEnding = false;
    bool m_bCacheRunFedLines = false;
};
