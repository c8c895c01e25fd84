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
// Entries keep their order and the line they stand on. Names are made of letters, digits and
// '_' as Unicode classes them (CharacterClass.h), spaces are Unicode's spaces.

#include "vcl/String.h"

#include <cstdint>
#include <memory>
#include <string_view>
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
    std::int64_t integer = 0;
    // An integer written in hex, which may stand for any 32-bit pattern.
    bool hex = false;
    String text;                      // a string, an identifier, or a binary value's tag
    std::vector<String> items;        // a set's identifiers
    std::vector<unsigned char> bytes; // binary data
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
    String name; // property path or event name
    DescriptionValue value;
    String handler;
    std::unique_ptr<DescriptionNode> component;
};

struct DescriptionNode
{
    String className;
    String name;
    int line = 0;
    std::vector<DescriptionEntry> entries;
};

// Parses a whole description, given as UTF-8 (a byte order mark at the start is skipped, a
// malformed sequence stands as U+FFFD); raises EReadError "fileName:line: what was wrong".
std::unique_ptr<DescriptionNode> parseDescription(std::string_view utf8, const String& fileName);

} // namespace Vcl
