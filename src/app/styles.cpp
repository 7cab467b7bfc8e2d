#include "app/styles.h"

#include "app/lookstyle.h"

#include <QApplication>

namespace styles {

namespace {

constexpr Look kLooks[] = {
    {"Sky", "#e8f1fb", "#f7fbff", "#ffffff", "#1c2b3a", "#3d8fd9", "#ffffff", "#a9c4df", "#f2f7fd"},
    {"Hav", "#dfeef0", "#f3fafb", "#ffffff", "#12323a", "#0f7c8c", "#ffffff", "#92c2c9", "#edf7f8"},
    {"Skov", "#e6efe2", "#f6faf3", "#ffffff", "#22301c", "#4a8a3a", "#ffffff", "#a9c49c", "#f1f6ee"},
    {"Lyng", "#efe6f2", "#faf5fb", "#ffffff", "#2e2136", "#8a4fa3", "#ffffff", "#c6aad2", "#f6f0f8"},
    {"Sand", "#f3ecdc", "#fbf8f0", "#fffdf8", "#3a3020", "#b8893b", "#ffffff", "#d8c7a0", "#f8f3e7"},
    {"Rav", "#f6e7d8", "#fdf6ee", "#fffbf6", "#3d2614", "#d0701c", "#ffffff", "#e2b690", "#fbf1e6"},
    {"Skifer", "#e3e6ea", "#f4f5f7", "#ffffff", "#23272d", "#56677a", "#ffffff", "#adb5bf", "#eef0f3"},
    {"Sne", "#f5f6f8", "#ffffff", "#ffffff", "#202124", "#5b7fa6", "#ffffff", "#cfd4da", "#fafbfc"},
    {"Nat", "#2b2f36", "#353a43", "#1f2228", "#e4e7eb", "#4f9be8", "#ffffff", "#4a505a", "#3a404a"},
};

const char *const kPlainName = "Windows";

QString g_current;

} // namespace

QStringList names()
{
    QStringList list{kPlainName};
    for (const auto &look : kLooks)
        list.append(look.name);
    return list;
}

bool apply(const QString &name)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return false;
    const Look *chosen = nullptr;
    for (const auto &look : kLooks) {
        if (name == look.name)
            chosen = &look;
    }
    if (!chosen && name != kPlainName)
        return false;
    auto *style = new LookStyle(chosen);
    app->setStyle(style);
    app->setPalette(chosen ? paletteOf(*chosen) : style->standardPalette());
    g_current = name;
    return true;
}

QString current()
{
    return g_current;
}

} // namespace styles
