#pragma once
// The state the image effects keep from one render to the next: the pixel grid and palette of
// the last bitmap read back, its size and headers, and the running sums of the smoothing filter.
// It starts at zero and is never cleared; each read overwrites only what the new bitmap covers,
// and the filter's sums carry from one pixel to the next and from one run to the next. Each
// render context owns one (EffectsContext); nothing here is shared between contexts, so two
// threads with a context each never touch the same state.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/status.h"
#include "model/scratch_files.h"
#include "raster/canvas.h"

namespace tessaro {

// The 14-byte file header of a Windows bitmap, as stored.
struct BitmapFileHeader {
    std::uint16_t bfType = 0;
    std::uint32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;
};

// The 40-byte info header of a Windows bitmap, as stored.
struct BitmapInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

struct ImageFxState {
    // Columns and rows of the grid: any bitmap up to 1000 x 1000 pixels fits.
    static constexpr int kGridSide = 1001;
    static constexpr int kPlanes = 3;
    static constexpr int kRowCells = kGridSide * kPlanes;

    // The colour components of the bitmap last read, cell (column, row, plane). Row 0 is the
    // bottom row of the image. For a 24-bit bitmap the planes are blue, green, red; for an
    // 8-bit one red, green, blue. Stored row by row, so that a row's cells lie together.
    std::array<std::int16_t, static_cast<std::size_t>(kGridSide) * kRowCells> pixelGrid{};

    // The palette of the last 8-bit bitmap, entry 0..256, plane 0 red, 1 green, 2 blue.
    // Entries 0..255 are filled by a read; 256 is never used.
    std::array<std::array<std::uint8_t, 3>, 257> bitmapPalette{};

    // Size of the bitmap in the grid; both 0 after a bitmap too large for it.
    std::int16_t gridWidth = 0;
    std::int16_t gridHeight = 0;

    BitmapFileHeader bitmapFileHeader;
    BitmapInfoHeader bitmapInfoHeader;

    // The smoothing filter's running sums, one per plane (index 3 unused).
    std::array<std::int16_t, 4> channelSums{};

    std::int16_t& cell(int x, int y, int plane) {
        return pixelGrid[static_cast<std::size_t>(y) * kRowCells +
                         static_cast<std::size_t>(x) * kPlanes + static_cast<std::size_t>(plane)];
    }
    std::int16_t cell(int x, int y, int plane) const {
        return pixelGrid[static_cast<std::size_t>(y) * kRowCells +
                         static_cast<std::size_t>(x) * kPlanes + static_cast<std::size_t>(plane)];
    }
    // The cells of grid row y, column by column, three planes each.
    std::int16_t* row(int y) { return pixelGrid.data() + static_cast<std::size_t>(y) * kRowCells; }
    const std::int16_t* row(int y) const {
        return pixelGrid.data() + static_cast<std::size_t>(y) * kRowCells;
    }
};

// A message the image effects would show the user ("Rastrix Error"): the render collects them
// and whoever shows the render (the window) shows them.
struct EffectsNotice {
    QString text;
    QString caption;
};

// Everything the image effects carry between runs and use while they run: the state above, the
// two hidden buffers of smoothing (ButtonBuffer and ButtonBuffer2), the filter's row sums, where
// the scratch bitmap goes, and what to do while the bitmap is read back. Holds 6 MB once it has
// smoothed; not for two threads at once.
class EffectsContext {
public:
    EffectsContext();
    EffectsContext(const EffectsContext&) = delete;
    EffectsContext& operator=(const EffectsContext&) = delete;

    // Made, all zero, when first used: a context that never smooths never takes its 6 MB.
    ImageFxState& state() {
        if (!state_) state_ = std::make_unique<ImageFxState>();
        return *state_;
    }

    Canvas buffer{1, 1, 0x000000};   // the framed source of smoothing
    Canvas buffer2{1, 1, 0x000000};  // the filtered result
    // The filter's per-row sums (three grid rows, then nine cells), one row of cells each.
    std::vector<std::int16_t> columnSums, nineSums;

    // The scratch file `name` in this context's private folder; the failure, with its reason,
    // when the folder cannot be made. `recheck` looks whether the folder is still there.
    std::function<Result<ScratchFile>(const QString& name, bool recheck)> scratchFile;
    // The folder named in a message when no scratch file could be made at all.
    QString applicationFolder;
    // Run once while the scratch bitmap is read back (the window lets pending repaints run).
    std::function<void()> pendingEvents;
    // Whether the filter's sums carry from one run to the next, as in the window. Off, every run
    // starts from sums of zero, as the first run of a started program does, so that a run gives
    // the same pixels whatever was smoothed before it (rows made on threads, in any order).
    bool carrySums = true;
    // Messages for the user, in the order they arose; the caller takes them.
    std::vector<EffectsNotice> notices;

private:
    std::unique_ptr<ImageFxState> state_;
};

}  // namespace tessaro
