/*
 * Loads a window description into a tree once, in the constructor, then answers geometry queries
 * by walking that tree. Every lookup that finds nothing goes through fail(), so callers never
 * receive a made-up number.
 */
#include "WindowDesign.h"

#include "vcl/Exceptions.h"
#include "vcl/Resources.h"
#include "vcl/description/DescriptionParser.h"
#include "vcl/platform/qt/QtString.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <string_view>

using namespace Vcl;

namespace {

// Depth first, testing the node before its children, so the root answers to its own name and the
// first of two equal names wins. Null when none matches.
const DescriptionNode* find(const DescriptionNode& node, const String& name)
{
    if (node.name == name)
        return &node;
    for (const DescriptionEntry& entry : node.entries) {
        if (entry.kind != DescriptionEntry::Kind::Component)
            continue;
        if (const DescriptionNode* found = find(*entry.component, name))
            return found;
    }
    return nullptr;
}

[[noreturn]] void fail(const QString& message)
{
    qFatal("%s", qPrintable(message));
    // Keeps the noreturn promise should qFatal() ever come back.
    std::abort();
}

} // namespace

WindowDesign::WindowDesign(const QString& path) : m_path(path)
{
    QByteArray text;
    if (Resources::isResourcePath(path.toStdString())) {
        const std::optional<Resources::Bytes> bytes = Resources::find(path.toStdString());
        if (!bytes)
            fail(QStringLiteral("%1: not built into the program").arg(path));
        text = QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
        text = file.readAll();
    }
    try {
        // The file name, without its directories, is passed along with the text.
        m_tree = parseDescription(std::string_view(text.constData(), std::size_t(text.size())),
                                  fromQt(QFileInfo(path).fileName()));
    } catch (const Exception& e) {
        fail(toQt(e.Message()));
    }
}

// Defined here, where DescriptionNode is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
WindowDesign::~WindowDesign() = default;
WindowDesign::WindowDesign(WindowDesign&&) noexcept = default;

QRect WindowDesign::bounds(const QString& name) const
{
    const DescriptionNode* node = find(*m_tree, fromQt(name));
    if (!node)
        fail(QStringLiteral("%1: no component '%2'").arg(m_path, name));
    // Left 8, Top 8, Width 281, Height 161 give QRect(8, 8, 281, 161), whose right() is 288, not
    // 289.
    return QRect(value(*node, "Left"), value(*node, "Top"), value(*node, "Width"),
                 value(*node, "Height"));
}

QSize WindowDesign::clientSize() const
{
    return QSize(value(*m_tree, "ClientWidth"), value(*m_tree, "ClientHeight"));
}

// Takes the first integer entry of that name on this node alone, not on its children. A property
// stored as another kind counts as not stored.
int WindowDesign::value(const DescriptionNode& node, const char* property) const
{
    for (const DescriptionEntry& entry : node.entries) {
        if (entry.kind == DescriptionEntry::Kind::Property && entry.name == String(property) &&
            entry.value.kind == DescriptionValue::Kind::Integer)
            return int(entry.value.integer);
    }
    fail(QStringLiteral("%1: '%2' stores no %3")
             .arg(m_path, toQt(node.name), QLatin1String(property)));
}
