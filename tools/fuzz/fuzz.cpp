// Feeds libFuzzer's inputs to one of the readers of untrusted data; scripts/fuzz.sh builds and runs it. A
// reader may refuse an input by throwing. It may not crash, hang, leak or exhaust the memory.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/catalogue/data_model_3d_v1.h"
#include "core/catalogue/data_model_3d_v2.h"
#include "core/catalogue/server_catalogue.h"
#include "core/text/csv_serializer.h"
#include "core/text/localize_mgr.h"
#include "core/text/ultils_funtion.h"
#include "core/text/xml_serializer.h"
#include "engine/device/log.h"
#include "engine/geometry/slicer.h"
#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "engine/resources/picture_file.h"

namespace kitbloom {
namespace {

// Takes std::runtime_error alone for a refusal. Anything else that is thrown, such as
// std::bad_alloc or std::logic_error, gets out and counts as a crash.
template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const std::runtime_error&) {
    // Refused, as it may be.
  }
}

// The file header of 12 bytes and the first chunk's length and type, 8 more, as Framed writes
// them.
constexpr std::size_t kGlbJsonStart = 20;
// The length is given because the tag ends in a zero byte, at which a view made from the bare
// literal would stop.
constexpr std::string_view kBinTag{"BIN\0", 4};

// The value's low 32 bits, as the machine keeps them in memory.
std::string Word(std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

// An input that starts at its JSON is given true lengths, or no change in its size would get past the header.
std::string Framed(std::string_view input) {
  const std::size_t tag = input.find(kBinTag);
  // The four bytes before the tag are the chunk's old length, so a tag nearer the start than that
  // can't be framed. Input of any other shape goes to the reader as it is, which lets broken
  // headers be tried too.
  if (!input.starts_with('{') || tag == std::string_view::npos || tag < 4) return std::string(input);
  const auto chunk = [](std::string bytes, std::string_view type, char padding) {
    // Rounds up to a multiple of 4, so 5 bytes become 8. The padding is counted in the length.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return Word(bytes.size()).append(type) + bytes;
  };
  // Leaves out the old length and tag between the two parts, since chunk writes new ones.
  const std::string chunks = chunk(std::string(input.substr(0, tag - 4)), "JSON", ' ') +
                             chunk(std::string(input.substr(tag + 4)), kBinTag, '\0');
  // The total includes the 12 bytes of this header: chunks of 100 bytes give 112.
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

// A small but complete model for the fuzzer to vary: a tetrahedron in two submeshes, with a
// material for each, a parent, a component and a text. It is cut to start at its JSON, the form
// that Framed repairs.
std::string PackSeed() {
  const SharedMesh mesh = Share({.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                 .normals = std::vector(4, kUp),
                                 .colors = std::vector(4, kOne),
                                 .submeshes = {{0, 2, 1, 0, 1, 3}, {0, 3, 2, 1, 2, 3}}});
  const ModelNode part{.name = "part",
                       .parent = 0,
                       .position = kUp,
                       .mesh = mesh,
                       .materials = {{}, {}},
                       .components = {{"PartModelConfig", R"({"partsRequire":[0]})"}}};
  return WriteModelFile({{{.name = "root"}, part}, {{"text", "words"}}}).substr(kGlbJsonStart);
}

// What a pack holds goes on to the slicer, so that is tried as well.
void ReadPack(std::string_view input) {
  for (const ModelNode& node : ReadModelFile(Framed(input)).nodes) {
    // The plane passes through the middle of the mesh's bounds, askew to the axes.
    if (node.mesh) SliceMesh(*node.mesh, Plane::Through(node.mesh->bounds.Center(), {1, 2, 3}), 0);
  }
}

template <class Record>
void ReadAndWrite(std::string_view input) {
  // Writes back what was accepted, so the writer is tried on odd values too. The Try of its own
  // lets the caller go on to its next reader after a refusal.
  Try([&] { XMLSerializer::SerializeXML(XMLSerializer::DeserializeXML<Record>(input)); });
}

void ReadStatus(std::string_view input) {
  ReadAndWrite<DataModel3DV1::ModelDataStatus>(input);
  ReadAndWrite<DataModel3DV2::ModelDataStatus>(input);
  DataCategoryServer::Read(input);
  XMLSerializer::DeserializeXML<DataModel3DV1::FixedSliceData>(input).Cuts();
}

void ReadList(std::string_view input) {
  Try([&] { UltilsFuntion::ConvertListToString(UltilsFuntion::ParseList<int>(input)); });
  Try([&] { UltilsFuntion::ConvertListToString(UltilsFuntion::ParseList<float>(input)); });
  // Needs no Try, as nothing follows it and the entry point catches a refusal.
  UltilsFuntion::ConvertListToString(UltilsFuntion::ParseListVector3(input));
}

// A reader, the name that its corpus folder must end in, and the inputs to start from.
struct Reader {
  std::string_view name;
  void (*read)(std::string_view input);
  std::vector<std::string> seeds;
};

std::vector<Reader> Readers() {
  // One seed starts at its JSON and is framed on reading; the other is framed already and passes
  // through Framed unchanged.
  return {
      {"pack", ReadPack, {PackSeed(), Framed(PackSeed())}},
      {"picture",
       [](std::string_view input) { DecodePicture(input); },
       {EncodePng(Picture({4, 3})), "\xFF\xD8\xFF"}},
      {"csv",
       [](std::string_view input) { CSVSerializer::Deserialize<LocalizeMgr::ModelLocalize>(input); },
       {"key,en_us,jp\r\nnext,\"a \"\"b\\n\",次\n"}},
      {"status",
       ReadStatus,
       {XMLSerializer::SerializeXML(DataModel3DV1::ModelDataStatus{.shuffleIndexsParts = "1:0"}),
        XMLSerializer::SerializeXML(DataModel3DV2::ModelDataStatus{.rotationParts = {"90:0"}}),
        XMLSerializer::SerializeXML(DataModel3DV1::FixedSliceData{"(1.0, 0.0, 0.0)", "(0.0, 0.0, 0.0)", "0"}),
        R"({"categories":[{"id":"a","conditionUnlock":1,"models":[{"id":"b","priceGold":2}]}]})"}},
      {"list", ReadList, {"3:-1:2", "90.5:1e3", "(0.0, 1.0, 0.0):(0.7, 0.0, -0.7)"}},
  };
}

// Set once at the start and then called for each input.
void (*chosen)(std::string_view input);

}  // namespace
}  // namespace kitbloom

// The first argument is the corpus, a folder named after its reader.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  using namespace kitbloom;
  // Static, so that the sink stays in place for the whole run and not just for this function.
  static const LogSink silence([](LogLevel, std::string_view) {});
  const std::string corpus = *argc > 1 ? (*argv)[1] : "";
  for (const Reader& reader : Readers()) {
    if (!corpus.ends_with(reader.name)) continue;
    chosen = reader.read;
    for (std::size_t i = 0; i < reader.seeds.size(); ++i) {
      // Written before libFuzzer loads the corpus, so the seeds are part of the first round. The
      // same names are written over at each start.
      WriteWholeFile(corpus + "/seed" + std::to_string(i), reader.seeds[i]);
    }
  }
  // A folder that fits no reader stops the run here, before a null pointer could be called.
  if (!chosen) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view carries the size because the data has no zero at its end. A refused input returns 0
  // like an accepted one.
  kitbloom::Try([&] { kitbloom::chosen({reinterpret_cast<const char*>(data), size}); });
  return 0;
}
