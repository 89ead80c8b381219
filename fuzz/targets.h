#pragma once
// Fuzz targets: each takes one input of any bytes, runs it through the program's own entry
// point for that kind of file, checks what must hold whatever the input, and aborts when it
// does not. libFuzzer drives them (fuzz_<name>, built with clang when TESSARO_FUZZ=ON); the
// ordinary build replays their corpora and every input that once failed (fuzz_replay, ctest
// label fuzz-regression).

#include <cstddef>
#include <cstdint>

namespace tessaro::fuzz {

// A template file: read into the form (then its closing render); what the program then saves
// must read back whole and save to the same text.
int templateReader(const std::uint8_t* data, std::size_t size);
// A script file read into the lists, and a batch of its first rows.
int scriptAndBatch(const std::uint8_t* data, std::size_t size);
// A scratch bitmap read back by the smoothing's pixel reader.
int bitmapReader(const std::uint8_t* data, std::size_t size);
// A picture imported into the viewer and picked from.
int pictureImport(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {{"template_reader", templateReader},
                                      {"script_batch", scriptAndBatch},
                                      {"bitmap_reader", bitmapReader},
                                      {"picture_import", pictureImport}};

// Writes small seed inputs for every target, made by the program itself, into
// folder/<target name>/; false when a file cannot be written.
bool makeSeeds(const char* folder);

}  // namespace tessaro::fuzz
