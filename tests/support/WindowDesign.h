#pragma once

// Where a window description places its window and its components, read with the program's
// own parser: the one source of the design rectangles the tests compare the windows against.
// tst_description pins the stored numbers themselves.

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace Vcl {
struct DescriptionNode;
}

class WindowDesign
{
public:
    // Reads the description at path (a file or a resource). One that cannot be read or parsed
    // ends the test program with its error: a test would otherwise compare against nothing.
    explicit WindowDesign(const QString& path);
    ~WindowDesign();
    WindowDesign(WindowDesign&&) noexcept;

    // The Left, Top, Width and Height stored for the component of this name, or for the window
    // by its own name. One that is not stored ends the test program.
    QRect bounds(const QString& name) const;
    // The window's stored ClientWidth and ClientHeight; as bounds() when one is not stored.
    QSize clientSize() const;

private:
    int value(const Vcl::DescriptionNode& node, const char* property) const;

    QString m_path;
    std::unique_ptr<Vcl::DescriptionNode> m_tree;
};
