#pragma once
// The progress window of a long reading the program waits for (a structure file of many
// folders): what is read, how far it came, and "Stop". Modal over the main window; while a
// reading holds the input, nothing else in the program takes any, shown or not.

#include <QWidget>
#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

class Tindlaesform : public QWidget
{
    Q_OBJECT
public:
    explicit Tindlaesform(QWidget *parent = nullptr);
    ~Tindlaesform() override;

    // Before a reading: the label, an empty bar, the stop flag cleared.
    void nulstil(const QString &tekst);
    // "1.234 af 400.000 linjer"; a bar that only moves while the number of lines is not known.
    void visFremdrift(qint64 linjer, qint64 afLinjer);
    // From now until it is let go, user input goes to this window alone (keys, clicks, the
    // wheel, shortcuts, drops, closing other windows): held back from the start of a reading,
    // also before the window shows.
    void holdInput(bool hold);

    void stop() { FCancel = true; }
    std::atomic<bool> FCancel = false;

    QLabel *LabelInfo;
    QProgressBar *pBar;
    QLabel *LabelLinjer;
    QPushButton *stopButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_holding = false;
};
