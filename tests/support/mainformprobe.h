#pragma once
// The main window's internals for tests that pin a step no control reaches on its own (a
// folder it keeps, a timer, a handler called the way its control calls it). Everything else
// drives the window through its public surface, its commands and its controls.

#include "app/mainform.h"
#include "support/probe.h"

#include <memory>

struct TmainformProbe
{
    explicit TmainformProbe(Tmainform &window)
        : w(window)
        , Abrugernavn(window.Abrugernavn)
        , BrugerMappe(window.BrugerMappe)
        , GBoxL(window.GBoxL)
        , GBoxV(window.GBoxV)
        , MenuExe(window.MenuExe)
        , MsRedigeret(window.MsRedigeret)
        , NewCount(window.NewCount)
        , NotatMappe(window.NotatMappe)
        , OnClickCaption(window.OnClickCaption)
        , OnClickIndex(window.OnClickIndex)
        , OptMappe(window.OptMappe)
        , PuMappeStruk(window.PuMappeStruk)
        , SPtimerCount(window.SPtimerCount)
        , SPtimerFilename(window.SPtimerFilename)
        , TrayIcon(window.TrayIcon)
        , brugerKalenderMappe(window.brugerKalenderMappe)
        , brugerNotatMappe(window.brugerNotatMappe)
        , designName(window.designName)
        , dosFiler(window.dosFiler)
        , dosMappe(window.dosMappe)
        , egenExe(window.egenExe)
        , exeProgram(window.exeProgram)
        , ikonDir(window.ikonDir)
        , infoDir(window.infoDir)
        , mProgrammer(window.mProgrammer)
        , mappestrukturDir(window.mappestrukturDir)
        , ncNumber(window.ncNumber)
        , notifier(window.notifier)
        , nytNotatNavn(window.nytNotatNavn)
        , opstart(window.opstart)
        , optFilnavn(window.optFilnavn)
        , processCount(window.processCount)
        , startProgTimer(window.startProgTimer)
    {}

    Tmainform &w;
    QString &Abrugernavn;
    QString &BrugerMappe;
    int &GBoxL;
    int &GBoxV;
    TMenuExeFiler *&MenuExe;
    bool &MsRedigeret;
    int &NewCount;
    QString &NotatMappe;
    QString &OnClickCaption;
    int &OnClickIndex;
    QString &OptMappe;
    QMenu *&PuMappeStruk;
    int &SPtimerCount;
    QString &SPtimerFilename;
    QSystemTrayIcon *&TrayIcon;
    QString &brugerKalenderMappe;
    QString &brugerNotatMappe;
    QString &designName;
    TReopenFilerY *&dosFiler;
    QString &dosMappe;
    QString &egenExe;
    QString &exeProgram;
    QString &ikonDir;
    QString &infoDir;
    QMenu *&mProgrammer;
    QString &mappestrukturDir;
    int &ncNumber;
    std::unique_ptr<Notifier> &notifier;
    bool &nytNotatNavn;
    bool &opstart;
    QString &optFilnavn;
    int &processCount;
    QTimer *&startProgTimer;

    ZUN_PROBE_CALL(CheckStrukturLinjerClick)
    ZUN_PROBE_CALL(FontboxClick)
    ZUN_PROBE_CALL(FormActivate)
    ZUN_PROBE_CALL(FormClose)
    ZUN_PROBE_CALL(FormCloseQuery)
    ZUN_PROBE_CALL(FormShow)
    ZUN_PROBE_CALL(InfoHelp)
    ZUN_PROBE_CALL(OpenFilMedProgram)
    ZUN_PROBE_CALL(OpenFilen)
    ZUN_PROBE_CALL(RegisterEleFromGal)
    ZUN_PROBE_CALL(SpeedButton81Click)
    ZUN_PROBE_CALL(StrukturClick)
    ZUN_PROBE_CALL(UdskrivInfo)
    ZUN_PROBE_CALL(aInsertGenvejExecute)
    ZUN_PROBE_CALL(aSearchExecute)
    ZUN_PROBE_CALL(clipboardFrame)
    ZUN_PROBE_CALL(designBoxChange)
    ZUN_PROBE_CALL(dosListeKlik)
    ZUN_PROBE_CALL(hintsAsTooltips)
    ZUN_PROBE_CALL(indholdKlik)
    ZUN_PROBE_CALL(kopierKlipbordsdata)
    ZUN_PROBE_CALL(loadMappeStruktur)
    ZUN_PROBE_CALL(loadNotater)
    ZUN_PROBE_CALL(makeOpstartProg)
    ZUN_PROBE_CALL(notatBoxDblClick)
    ZUN_PROBE_CALL(openFindform)
    ZUN_PROBE_CALL(openGalForm)
    ZUN_PROBE_CALL(programBoxDblClick)
    ZUN_PROBE_CALL(restoreFromTray)
    ZUN_PROBE_CALL(runFilname)
    ZUN_PROBE_CALL(showClipboardWindow)
    ZUN_PROBE_CALL(showExplorer)
    ZUN_PROBE_CALL(showFileInExplorer)
    ZUN_PROBE_CALL(startProgTimerTimer)
    ZUN_PROBE_CALL(tcChange)
    ZUN_PROBE_CALL(updateConsoleButtons)
};

inline TmainformProbe internals(Tmainform &window)
{
    return TmainformProbe(window);
}
inline TmainformProbe internals(Tmainform *window)
{
    return TmainformProbe(*window);
}
inline TmainformProbe internals(const std::unique_ptr<Tmainform> &window)
{
    return TmainformProbe(*window);
}
