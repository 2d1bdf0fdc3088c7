#pragma once

#include <QString>
#include <QWidget>

// The printer camera's picture stream.
class CMjpegWebForm : public QWidget
{
    Q_OBJECT
public:
    // The view for the dock, without an address yet.
    explicit CMjpegWebForm(QWidget* parent = nullptr);

public slots:
    void loadStream();
    void stopStream();

private:
    bool m_bStreaming = false;
};
