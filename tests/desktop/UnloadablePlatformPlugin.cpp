// A Qt platform plugin that Qt finds but cannot load: its metadata names the platform
// "zumpelunloadable", and the library needs a symbol that no library defines, so loading it
// fails as it fails for a platform plugin whose own libraries are missing or do not match.

#include <QObject>

extern "C" int zumpel_symbol_no_library_defines;

class UnloadablePlatformPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "UnloadablePlatformPlugin.json")
};

// Exported, so it stays in the library with its reference to the missing symbol, which the
// loader then has to resolve when it loads the library.
extern "C" Q_DECL_EXPORT int zumpelUnloadablePlatformNeeds()
{
    return zumpel_symbol_no_library_defines;
}

#include "UnloadablePlatformPlugin.moc"
