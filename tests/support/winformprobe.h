#pragma once
// The explorer window's internals for tests that pin a step no control reaches on its own (an
// engine's lists, a rule's state, a timer). Everything else drives the window through its
// public surface and its controls.

#include "explorer/winform.h"
#include "support/probe.h"

struct TwinformProbe
{
    explicit TwinformProbe(Twinform &window)
        : w(window)
        , metodeX(window.metodeX)
        , PasteObj(window.PasteObj)
        , historieDir(window.historieDir)
        , FavDir(window.FavDir)
        , FavFiler(window.FavFiler)
        , funkTilladt(window.funkTilladt)
        , funkNo(window.funkNo)
        , HListeForandret(window.HListeForandret)
        , favChanged(window.favChanged)
        , OldNodeTekst(window.OldNodeTekst)
        , Timer(window.Timer)
        , pasteResultText(window.pasteResultText)
        , DrevSource(window.DrevSource)
    {}

    Twinform &w;
    TMetodeCompo *&metodeX;
    TPasteObjekt *&PasteObj;
    TReopenFilerY *&historieDir;
    TReopenFilerX *&FavDir;
    TReopenFilerX *&FavFiler;
    bool &funkTilladt;
    int &funkNo;
    bool &HListeForandret;
    bool &favChanged;
    QString &OldNodeTekst;
    QTimer *&Timer;
    QString &pasteResultText;
    QString &DrevSource;

    ZUN_PROBE_CALL(KopierElementer)
    ZUN_PROBE_CALL(PasteElementer)
    ZUN_PROBE_CALL(loadListerne)
    ZUN_PROBE_CALL(lukKlipbordKontrol)
    ZUN_PROBE_CALL(klipbordsGendannelse)
    ZUN_PROBE_CALL(setAktivitetsNr)
    ZUN_PROBE_CALL(operationBracket)
    ZUN_PROBE_CALL(blokerendeRegler)
    ZUN_PROBE_CALL(actionUpdExecute)
    ZUN_PROBE_CALL(stiboxChange)
    ZUN_PROBE_CALL(udskrivSti)
    ZUN_PROBE_CALL(getStien)
    ZUN_PROBE_CALL(openMappeStruktur)
    ZUN_PROBE_CALL(getSpecialMappe)
    ZUN_PROBE_CALL(setMarkerButton)
    ZUN_PROBE_CALL(contextMenuFor)
    ZUN_PROBE_CALL(skrivAfspilningsliste)
    ZUN_PROBE_CALL(visBillede)
    ZUN_PROBE_CALL(aabnOpstartMappe)
    ZUN_PROBE_CALL(infoClearFind)
    ZUN_PROBE_CALL(registerDropped)
    ZUN_PROBE_CALL(dragData)
    ZUN_PROBE_CALL(treeDrop)
    ZUN_PROBE_CALL(pathBarDrop)
};

inline TwinformProbe internals(Twinform &window)
{
    return TwinformProbe(window);
}
inline TwinformProbe internals(Twinform *window)
{
    return TwinformProbe(*window);
}
