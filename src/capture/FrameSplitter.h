#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one chunk of received bytes gave the splitter.
struct SplitChunk {
    // The frames the chunk completed, oldest first, each from its start marker through its stop
    // marker. Latin-1 bytes as received.
    std::vector<std::string> frames;
    // Bytes the chunk made known to be in no frame: outside frames, or of dropped frames.
    std::size_t droppedBytes = 0;
    // Frames the chunk made grow past the bound; they were dropped.
    std::size_t overlongFrames = 0;
    // For each frame the chunk opened, oldest first: the bytes outside frames (not those of dropped
    // frames) before its start marker, since the chunk began or the frame opened before it. Bytes
    // that a frame dropped at the bound still had after the drop, through the stop marker that
    // ended it, are that frame's; while neither that stop marker nor a start marker has come, they
    // are in no count here, and a start marker that comes first makes them outside.
    std::vector<std::size_t> outsideBeforeOpenings;
    // The bytes outside frames after the last frame the chunk opened (all of them when it opened
    // none).
    std::size_t outsideAfterOpenings = 0;
    // Bytes the chunk gave to the rest of a frame dropped at the bound: after the drop, through
    // its stop marker or, while neither that nor a start marker has come, to the chunk's end.
    std::size_t tailBytes = 0;
};

// Cuts a stream of bytes, fed in chunks as they arrive, into frames: a frame begins at a byte
// equal to the start marker and runs through the first byte equal to the stop marker after it,
// both included (a start marker inside a frame is part of it, as the frame check reads a frame).
// Each complete frame comes out once. Bytes before the first start marker and between frames are
// counted and thrown away.
//
// Memory stays bounded: no more than `bound` bytes are kept. A frame that would grow past the
// bound without its stop marker is dropped and counted, and the search for a start marker begins
// again with the byte that did not fit.
//
// A missing marker (the format's value is not a character code):
// - no start marker: nothing is a frame; every byte is counted and none is kept;
// - no stop marker: a frame ends just before the next start marker, which begins the next frame
//   (a frame still growing at the bound is dropped like any other).
class FrameSplitter {
public:
    FrameSplitter(std::optional<unsigned char> startMarker, std::optional<unsigned char> stopMarker,
                  std::size_t bound);

    SplitChunk Feed(std::string_view chunk);
    // A new bound for the frames to come; a frame in progress that is already past it is dropped
    // with the next byte.
    void SetBound(std::size_t bound) { m_bound = bound; }

    // Bytes that are in no frame given out: those outside frames and those of dropped frames.
    std::uint64_t DroppedBytes() const { return m_droppedBytes; }
    std::uint64_t OverlongFrames() const { return m_overlongFrames; }
    std::uint64_t Frames() const { return m_frames; }
    // The bytes held for the frame in progress; never more than the bound.
    std::size_t KeptSize() const { return m_partial.size(); }

private:
    // Takes bytes of the frame in progress from `chunk` at `pos`; returns where it stopped.
    std::size_t GrowFrame(std::string_view chunk, std::size_t pos, SplitChunk& out);
    void Drop(std::size_t bytes, SplitChunk& out);
    void DropOutside(std::size_t bytes, SplitChunk& out);
    void DropPartial(SplitChunk& out);
    void Complete(SplitChunk& out);
    // After a frame dropped at the bound: takes bytes up to its stop marker, or up to the next
    // start marker (which makes them outside frames); returns where it stopped.
    std::size_t FollowTail(std::string_view chunk, std::size_t pos, SplitChunk& out);

    std::optional<unsigned char> m_start;
    std::optional<unsigned char> m_stop;
    std::size_t m_bound;
    bool m_inFrame = false;
    bool m_inTail = false;       // after a frame dropped at the bound, before its stop marker
    std::size_t m_tailBytes = 0; // of that frame, since the drop, in earlier chunks
    std::string m_partial;
    std::uint64_t m_droppedBytes = 0;
    std::uint64_t m_overlongFrames = 0;
    std::uint64_t m_frames = 0;
};
