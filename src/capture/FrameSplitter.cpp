#include "FrameSplitter.h"

#include <algorithm>

FrameSplitter::FrameSplitter(std::optional<unsigned char> startMarker,
                             std::optional<unsigned char> stopMarker, std::size_t bound)
    : m_start(startMarker), m_stop(stopMarker), m_bound(bound) {}

SplitChunk FrameSplitter::Feed(std::string_view chunk) {
    SplitChunk out;
    std::size_t pos = 0;
    while (pos < chunk.size()) {
        if (m_inFrame) {
            pos = GrowFrame(chunk, pos, out);
            continue;
        }
        if (m_inTail) {
            pos = FollowTail(chunk, pos, out);
            continue;
        }
        const std::size_t start =
            m_start ? chunk.find(static_cast<char>(*m_start), pos) : std::string_view::npos;
        if (start == std::string_view::npos) {
            DropOutside(chunk.size() - pos, out);
            break;
        }
        DropOutside(start - pos, out);
        out.outsideBeforeOpenings.push_back(out.outsideAfterOpenings);
        out.outsideAfterOpenings = 0;
        m_partial.assign(1, chunk[start]);
        m_inFrame = true;
        pos = start + 1;
        if (m_partial.size() > m_bound)
            DropPartial(out);
    }
    return out;
}

std::size_t FrameSplitter::GrowFrame(std::string_view chunk, std::size_t pos, SplitChunk& out) {
    const std::size_t room = m_bound > m_partial.size() ? m_bound - m_partial.size() : 0;
    const std::size_t available = chunk.size() - pos;
    // With a stop marker the frame may take `room` more bytes, its stop marker among them.
    // Without one it ends before the next start marker, which may be the byte just past the room.
    const char end = static_cast<char>(m_stop ? *m_stop : *m_start);
    const std::size_t window = std::min(available, m_stop ? room : room + 1);
    const std::size_t found = chunk.substr(pos, window).find(end);
    if (found != std::string_view::npos) {
        const std::size_t through = m_stop ? found + 1 : found;
        m_partial.append(chunk.substr(pos, through));
        Complete(out);
        return pos + through;
    }
    if (available <= room) {
        m_partial.append(chunk.substr(pos));
        return chunk.size();
    }
    // The byte after the room does not fit: everything before it goes, and the search for a start
    // marker looks at that byte first.
    Drop(room, out);
    DropPartial(out);
    return pos + room;
}

std::size_t FrameSplitter::FollowTail(std::string_view chunk, std::size_t pos, SplitChunk& out) {
    const std::size_t stop = chunk.find(static_cast<char>(*m_stop), pos);
    const std::size_t start =
        m_start ? chunk.find(static_cast<char>(*m_start), pos) : std::string_view::npos;
    if (stop != std::string_view::npos && (start == std::string_view::npos || stop < start)) {
        // The dropped frame's own end: none of its bytes were outside frames.
        Drop(stop + 1 - pos, out);
        out.tailBytes += stop + 1 - pos;
        m_inTail = false;
        m_tailBytes = 0;
        return stop + 1;
    }
    if (start == std::string_view::npos) {
        Drop(chunk.size() - pos, out);
        out.tailBytes += chunk.size() - pos;
        m_tailBytes += chunk.size() - pos;
        return chunk.size();
    }
    // A start marker before any stop marker: what followed the drop was outside frames after all.
    Drop(start - pos, out);
    out.outsideAfterOpenings += m_tailBytes + (start - pos);
    m_inTail = false;
    m_tailBytes = 0;
    return start;
}

void FrameSplitter::Drop(std::size_t bytes, SplitChunk& out) {
    m_droppedBytes += bytes;
    out.droppedBytes += bytes;
}

void FrameSplitter::DropOutside(std::size_t bytes, SplitChunk& out) {
    Drop(bytes, out);
    out.outsideAfterOpenings += bytes;
}

void FrameSplitter::DropPartial(SplitChunk& out) {
    Drop(m_partial.size(), out);
    m_partial.clear();
    m_inFrame = false;
    // Without a stop marker a frame ends only at the next start marker: no tail to follow.
    m_inTail = m_stop.has_value();
    m_tailBytes = 0;
    ++m_overlongFrames;
    ++out.overlongFrames;
}

void FrameSplitter::Complete(SplitChunk& out) {
    out.frames.push_back(std::move(m_partial));
    m_partial.clear();
    m_inFrame = false;
    ++m_frames;
}
