// The program block: application, main window, shared dialogs, message loop.

#include "app/hostsetup.h"
#include "app/mainform.h"
#include "core/messages.h"
#include "core/shortcutfile.h"
#include "dialogs/operationdialogs.h"
#include "dialogs/shared.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <cstdio>
#include <cstring>

namespace {

// The helper the shortcut scripts start: "--opret-genvej" target link. No window is made; a
// failure is said on the error output and in the exit code.
int makeShortcut(int argc, char *argv[])
{
    QCoreApplication helper(argc, argv);
    if (!app::installHostPlatform()) {
        std::fputs(app::missingDataMessage().append(u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    const QStringList arguments = QCoreApplication::arguments();
    const QString error = arguments.size() == 4 ? core::makeShortcutFile(arguments[2], arguments[3])
                                                : QString("Brug: --opret-genvej \"mål\" \"genvej.lnk\"");
    if (error.isEmpty())
        return 0;
    std::fputs(QString(error).replace(u'\r', u'\n').append(u'\n').toLocal8Bit().constData(), stderr);
    return 1;
}

void report(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

// For the start-up benchmark and the newcomer's walk (ZUNKOLVRA_REPORT set): "shown" once the
// event loop runs with the window shown, "ready" once the start's first-activation work is done,
// and "handled N" for the Nth press of the Pause key, which nothing in the program uses. Input is handled in
// order, and held back while work excludes it, so the line means that every key pressed before it has been
// dealt with.
class Reporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key reaches its window first and then each widget in turn: count it at the window.
        if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Pause && !key->isAutoRepeat())
                report(QByteArray("handled ").append(QByteArray::number(++m_pauses)).append('\n'));
        }
        return false;
    }

private:
    int m_pauses = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--opret-genvej") == 0)
        return makeShortcut(argc, argv);

    // The fonts and the drives are read beside Qt's own start; the fonts' thread first, as the
    // window's first caption waits for them.
    app::setHostLocale();
    app::FontStart fonts;
    app::HostPlatformStart hostPlatform;
    QApplication application(argc, argv);
    fonts.applicationMade();
    // The scripts the program starts find it here (the shortcut scripts start it as a helper).
    qputenv("ZUNKOLVRA_PROGRAM", QCoreApplication::applicationFilePath().toLocal8Bit());
    QApplication::setApplicationName("Stifinder");
    QApplication::setOrganizationName("zunKolvra");

    // Standard buttons, file dialogs and the menus of text fields speak Danish too.
    QTranslator qtDanish;
    app::installQtTranslations(qtDanish);
    app::installIconTheme();

    if (!hostPlatform.install()) {
        const QString message = app::missingDataMessage();
        std::fputs(QString(message).append(u'\n').toLocal8Bit().constData(), stderr);
        QMessageBox::critical(nullptr, "zunKolvra Stifinder", message);
        return 1;
    }

    dialogs::createShared(nullptr);
    Tmainform window;
    mainform = &window;
    dialogs::createShared(&window);
    dialogs::installOperationDialogs(&window, window.optMappe());
    // A question with nothing to show it would stop the program later, in the middle of a paste.
    if (!messages::dialogsInstalled())
        qFatal("The dialogs are not all installed");
    window.show();
    if (qEnvironmentVariableIsSet("ZUNKOLVRA_REPORT")) {
        application.installEventFilter(new Reporter(&application));
        QTimer::singleShot(0, [] { report("shown\n"); });
        QObject::connect(&window, &Tmainform::startupFinished, [] { report("ready\n"); });
    }
    return application.exec();
}
