#pragma once

// The text form of a window description, parsed into a tree.
//
//   # a comment runs to the end of its line
//   TForm1 Form1 {                       a component: class, name, body
//       Caption = "Зумпель"              a property: string (UTF-8, \" \\ \n \t)
//       Left = 153                       integer (or 0x hex, or negative)
//       Color = clBtnFace                identifier: enum value, true/false, component
//       Anchors = [akLeft, akTop]        set
//       Font.Height = -11                a property of a property
//       Picture.Data = TJPEGImage {      binary data in hex, tagged with a class
//           ffd8ffe1 ...
//       }
//       OnResize -> FormResize           an event and the handler it calls
//       TPanel Panel1 { ... }            a component inside this one
//   }
//
// Entries keep their order and the line they stand on.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Vcl {

struct DescriptionValue
{
    enum class Kind
    {
        Integer,
        String,
        Identifier,
        Set,
        Binary
    };
    Kind kind = Kind::Integer;
    qint64 integer = 0;
    bool hex = false;  // an integer written in hex, which may stand for any 32-bit pattern
    QString text;      // a string, an identifier, or a binary value's tag
    QStringList items; // a set's identifiers
    QByteArray bytes;  // binary data
};

struct DescriptionNode;

struct DescriptionEntry
{
    enum class Kind
    {
        Property,
        Event,
        Component
    };
    Kind kind = Kind::Property;
    int line = 0;
    QString name; // property path or event name
    DescriptionValue value;
    QString handler;
    std::unique_ptr<DescriptionNode> component;
};

struct DescriptionNode
{
    QString className;
    QString name;
    int line = 0;
    std::vector<DescriptionEntry> entries;
};

// Parses a whole description; raises EReadError naming fileName, the line and
// what was wrong.
std::unique_ptr<DescriptionNode> parseDescription(const QString& text, const QString& fileName);

} // namespace Vcl
