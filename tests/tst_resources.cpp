// Files built into the program: each is found under its name with exactly the bytes it has on
// disk, and a name that was never built in finds nothing.

#include <doctest/doctest.h>

#include "vcl/Resources.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Vcl;

namespace {

std::vector<unsigned char> fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    REQUIRE(file.good());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_CASE("the program's files are built in byte for byte")
{
    struct Case
    {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {":/forms/Unit1.form", "Unit1.form"},
        {":/forms/Unit2.form", "Unit2.form"}, // the longest: the logo's JPEG in hex
        {":/forms/Unit3.form", "Unit3.form"},
        {":/MAINICON", "zumpel.png"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        const std::optional<Resources::Bytes> built = Resources::find(c.name);
        REQUIRE(built);
        const std::vector<unsigned char> onDisk =
            fileBytes(std::string(RESOURCES_DIR "/") + c.file);
        CHECK(std::vector<unsigned char>(built->begin(), built->end()) == onDisk);
    }
}

TEST_CASE("a name finds only what was built in under it")
{
    CHECK_FALSE(Resources::find(":/forms/Unit4.form"));
    CHECK_FALSE(Resources::find("Unit1.form"));
    CHECK_FALSE(Resources::find(":/forms/unit1.form"));

    static const unsigned char first[] = {1, 2, 3};
    static const unsigned char second[] = {4};
    Resources::add(":/probe", first);
    CHECK(Resources::find(":/probe")->data() == first);
    Resources::add(":/probe", second);
    CHECK(Resources::find(":/probe")->size() == 1);
}

TEST_CASE("a built-in file's path begins with \":/\"")
{
    CHECK(Resources::isResourcePath(":/forms/Unit1.form"));
    CHECK_FALSE(Resources::isResourcePath("/tmp/Unit1.form"));
    CHECK_FALSE(Resources::isResourcePath("Unit1.form"));
    CHECK_FALSE(Resources::isResourcePath(":relative"));
}
