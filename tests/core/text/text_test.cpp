/*
 * Checks the helpers for text, files, pictures and scenes, mostly by tables of inputs with the
 * results they must give. Lists and XML are written and read back, and malformed lists, numbers
 * and documents have to throw std::runtime_error instead of yielding half a result. CSV is laxer:
 * an unclosed quote is read to the end, and a missing cell leaves its field as it was. The last
 * tests need a World, which their fixture builds on a fake device.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "core/text/csv_serializer.h"
#include "core/text/file_ultil.h"
#include "core/text/ultils_funtion.h"
#include "core/text/xml_serializer.h"
#include "engine/device/fakes/fake_device.h"
#include "engine/resources/files.h"
#include "engine/resources/temp_folder.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using U = UltilsFuntion;

enum class Fruit { Apple, Pear };
// Has to keep the order of the enumerators, since a name is turned into a value by its place here.
constexpr std::string_view kFruitNames[] = {"Apple", "Pear"};

TEST(Lists, AreWrittenInOneFormAndReadBack) {
  EXPECT_EQ(U::ConvertListToString(std::vector<int>{}), "");
  EXPECT_EQ(U::ConvertListToString(std::vector{3, -1, 20}), "3:-1:20");
  EXPECT_EQ(U::ConvertListToString(std::vector{90.f, 360.f / 7, 0.5f}), "90:51.42857:0.5");
  // Vectors keep one decimal: -0.04 loses its minus sign along with its digits, and 12.25 is
  // rounded up to 12.3.
  EXPECT_EQ(U::ConvertListToString(std::vector<Vec3>{{-0.04f, 1, -0.96f}, {0.707f, 0, 12.25f}}),
            "(0.0, 1.0, -1.0):(0.7, 0.0, 12.3)");

  EXPECT_THAT(U::ParseList<int>(""), IsEmpty());
  // Spaces around a number and a leading plus are accepted, though neither is ever written.
  EXPECT_THAT(U::ParseList<int>(" 4 :+5:-6"), ElementsAre(4, 5, -6));
  EXPECT_THAT(U::ParseList<float>("51.42857:1e-05"), ElementsAre(51.42857f, 1e-5f));
  EXPECT_THAT(U::ParseListVector3("(1.0, 2.5, -3.0):(0,0,1)"), ElementsAre(Vec3(1, 2.5f, -3), kForward));
}

TEST(Lists, RefuseWhatIsNoList) {
  // A separator at the end or a doubled one leaves an item without a number. The last text is
  // INT_MAX + 1.
  for (const char* text : {"4:", "3::2", " ", "1.5", "0x1", "+-1", "1 2", "2147483648"}) {
    EXPECT_THROW(U::ParseList<int>(text), std::runtime_error) << text;
  }
  // 1e39 is beyond the largest float, about 3.4e38.
  for (const char* text : {"1,5", "nan", "inf", "1e39", "."}) {
    EXPECT_THROW(U::ParseList<float>(text), std::runtime_error) << text;
  }
  // The last text lacks its bracket. Dropping the final character unchecked would turn 33 into 3.
  for (const char* text : {"", "(", ")", "()", "(1, 2)", "(1, 2, 3, 4)", "(1, 2, 3):", "(1, 2, 33"}) {
    EXPECT_THROW(U::ParseListVector3(text), std::runtime_error) << text;
  }
}

TEST(Texts, FillPatternsAndNameMembers) {
  // Patterns are filled in one pass: the "{1}" put in for {0} isn't filled again. {2} has no
  // argument and stays, as do braces without a number.
  EXPECT_EQ(U::Format("{1}/{0} of {2}{x}{", {"{1}", "b"}), "b/{1} of {2}{x}{");
  EXPECT_EQ(U::ParseEnum<Fruit>("pEAR", kFruitNames), Fruit::Pear);
  // Digits are taken as the enumerator's value.
  EXPECT_EQ(U::ParseEnum<Fruit>("1", kFruitNames), Fruit::Pear);
  EXPECT_THROW(U::ParseEnum<Fruit>("Pears", kFruitNames), std::runtime_error);
}

TEST(Csv, SplitsRowsAndCells) {
  // Blank lines give no row, and a separator at the end of a line gives no cell. Backslash escapes
  // count only within quotes, where an unknown one such as \e keeps its backslash. A quote may
  // open in mid-cell, and closing it ends the cell, so the y after it stands in a cell of its own.
  const std::pair<const char*, CSVSerializer::Rows> cases[] = {
      {"a,b\r\n\r\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b,\na,,b", {{"a", "b"}, {"a", "", "b"}}},
      {R"("a,b","",c)", {{"a,b", "", "c"}}},
      {R"("a""b\"c\nd\e",f\n)", {{"a\"b\"c\nd\\e", "f\\n"}}},
      {"x\"a\nb\"y", {{"xa\nb", "y"}}},
      {"a,\"open\\", {{"a", "open\\"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVSerializer::ParseCSV(text, ','), rows) << text;
}

TEST(Csv, FillsFieldsByTheirColumnsTitles) {
  struct Row {
    // The defaults are unlike anything in the table, so a field that was never filled can be told
    // apart.
    std::string key = "unset", en_us = "unset";
    int count = -1;
    std::vector<float> sizes;
    Fruit fruit = Fruit::Apple;

    void Describe(const CsvRow& row) {
      row.Field("key", key);
      row.Field("en_us", en_us);
      row.Field("count", count);
      row.Field("sizes", sizes);
      row.Field("fruit", fruit, kFruitNames);
    }
  };
  // The titles Count and K-e-y fill count and key, but EN_US doesn't fill en_us. 2.7 is rounded to
  // 3. The second row has an empty count and ends early, so those fields keep their defaults.
  const auto rows =
      CSVSerializer::Deserialize<Row>("EN_US,Count,K-e-y,sizes,fruit\na,2.7,b,\"1,2.5\",Pear\nc,,d");
  EXPECT_THAT(rows, ElementsAre(testing::FieldsAre("b", "unset", 3, ElementsAre(1, 2.5f), Fruit::Pear),
                                testing::FieldsAre("d", "unset", -1, IsEmpty(), Fruit::Apple)));
}

struct Note {
  static constexpr const char* kXmlRoot = "Note";

  std::string id;
  int size = 4;
  std::vector<std::string> lines;

  // One description serves both writing and reading, so the two can't drift apart.
  void Describe(XmlFields& xml) {
    xml.Attribute("id", id);
    xml.Element("Size", size);
    xml.Elements("Line", lines);
  }
};

TEST(Xml, KeepsAnyTextAndReadsOtherWritersDocuments) {
  const std::string written = XMLSerializer::SerializeXML(Note{"\"<&", -7, {"<a> & 猫", "", "z"}});
  EXPECT_THAT(written, testing::StartsWith("<?xml version=\"1.0\""));
  EXPECT_THAT(XMLSerializer::DeserializeXML<Note>(written),
              testing::FieldsAre("\"<&", -7, ElementsAre("<a> & 猫", "", "z")));

  // Starts with a byte order mark and claims UTF-16 though its bytes are UTF-8. The unknown
  // element and the remark between the lines are passed over, and the absent id and Size keep
  // their defaults.
  const char* foreign =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-16'?>\n<Note xmlns:x='urn:x'><Line>a</Line><Other/>"
      "<!-- remark --><Line>b</Line></Note>";
  EXPECT_THAT(XMLSerializer::DeserializeXML<Note>(foreign), testing::FieldsAre("", 4, ElementsAre("a", "b")));

  // Cuts the document at every length up to where the root's end tag begins, so the root is never
  // closed.
  for (std::size_t length = 0; length <= written.rfind("</Note"); ++length) {
    EXPECT_THROW(XMLSerializer::DeserializeXML<Note>(written.substr(0, length)), std::runtime_error)
        << length;
  }
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  const TempFolder folder;
  const std::string path = folder / "new/folders/file";
  FileUltil::WriteFile(path, "first and longer");
  // Shorter than the first text, so bytes left over from that would show at the end.
  FileUltil::WriteFile(path, "second");
  // A folder stands where the new bytes would be written.
  std::filesystem::create_directory(path + ".part");
  EXPECT_THROW(FileUltil::WriteFile(path, "third"), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(path), "second");
}

TEST(Pictures, AMarkIsBlendedAtItsAnchor) {
  constexpr Color32 kGround{0, 0, 200, 255};
  Picture mark({2, 1}, {255, 0, 0, 255});
  mark.At(1, 0) = {255, 255, 0, 51};
  // The mark leaves 3 pixels free in each direction. Half of that is rounded down to 1, and y
  // counts from the top.
  const std::pair<MarkAnchor, Size> cases[] = {{MarkAnchor::UpperLeft, {0, 0}},
                                               {MarkAnchor::MiddleCenter, {1, 1}},
                                               {MarkAnchor::MiddleRight, {3, 1}},
                                               {MarkAnchor::LowerCenter, {1, 3}}};
  for (const auto& [anchor, at] : cases) {
    Picture expected({5, 4}, kGround);
    expected.At(at.x, at.y) = mark.At(0, 0);
    // An alpha of 51 is a fifth: red and green get 255 / 5 = 51, blue keeps 200 * 4 / 5 = 160, and
    // alpha becomes (51 + 4 * 255) / 5, about 214.
    expected.At(at.x + 1, at.y) = {51, 51, 160, 214};
    const Texture marked = U::AddWaterMark(Texture(Picture({5, 4}, kGround)), Texture(mark), anchor);
    EXPECT_EQ(*marked.Pixels(), expected) << static_cast<int>(anchor);

    const Sprite region{std::make_shared<Texture>(expected), at, {1, 1}};
    EXPECT_EQ(*U::ConvertSpriteToTexture(region).Pixels(), Picture({1, 1}, mark.At(0, 0)));
  }

  // A mark larger than the picture is cut to it, and the picture keeps its size.
  const Picture large({9, 9}, kGround);
  EXPECT_EQ(*U::AddWaterMark(Texture(mark), Texture(large), MarkAnchor::MiddleCenter).Pixels(),
            Picture({2, 1}, kGround));
}

class InAWorld : public testing::Test {
 protected:
  // Declared before the world, which is built from its services and must be destroyed first.
  FakeDevice device;
  World world{device.Services(), ""};
};

TEST_F(InAWorld, AShuffleTakesTheItemsAndReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // With even odds, 100 rounds miss one of the six orders less than once in ten million runs.
  for (int round = 0; round < 100; ++round) {
    std::vector<int> items{0, 1, 2};
    orders.insert(U::ShuffleList(items));
    EXPECT_THAT(items, IsEmpty());
  }
  EXPECT_THAT(orders,
              testing::AllOf(testing::SizeIs(6), testing::Each(testing::UnorderedElementsAre(0, 1, 2))));
}

TEST_F(InAWorld, AGroupsBoundsHoldItsRootAndItsActiveRenderers) {
  Node& root = Node::Create("root");
  root.SetPosition({1, 0, 0});
  for (float height : {3.f, -8.f}) {
    Node& cube = root.AddChild("cube");
    cube.Add<MeshRenderer>().mesh = Share(BlocksMesh({"#"}));
    cube.SetLocalPosition({0, height, 0});
    cube.SetActive(height > 0);
  }
  // The cube reaches from 2.5 to 3.5, and the root's own position pulls the lower bound down to 0.
  // The inactive cube at -8 would pull it further.
  EXPECT_EQ(U::CalculateBoundGroupModel(root), (Bounds{{0.5f, 0, -0.5f}, {1.5f, 3.5f, 0.5f}}));
}

TEST_F(InAWorld, ThePointerIsOutOnlyOnTheEdgePixels) {
  device.display.Send({.kind = InputEvent::Kind::TouchDown});
  world.Step();
  // Pixels count from 0, so the last one is the size less one.
  const Vec2 last = world.GetCamera().ScreenSize() - 1;
  const std::pair<Vec2, bool> cases[] = {{{1, 1}, false}, {last - 1.f, false}, {{0, 9}, true},
                                         {{9, 0}, true},  {{last.x, 9}, true}, {{9, last.y}, true}};
  for (const auto& [position, out] : cases) {
    device.display.Send({.kind = InputEvent::Kind::TouchMove, .position = position});
    world.Step();
    EXPECT_EQ(U::IsOutScreen(), out) << position.x << ", " << position.y;
  }
}

}  // namespace
}  // namespace kitbloom
