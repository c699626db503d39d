// Reads the soak benchmark's markers back from a take (or a parec copy) and says how the two
// copies kept together: markers each channel lost, frames each dropped or inserted (from the
// markers' spacing), and the speakers' copy less the input's, in ms, in the first minute and over
// the whole take, with its drift an hour (a least-squares line). Frames are counted against what
// each device delivered: its parec copy when one is given (so that a step the server itself put
// in, such as a player's underrun, is not counted as the recorder's, and is taken off the
// offsets too), else the device's nominal pace.
// usage: bench_soak_analysis INPUT_PPM INPUT.wav CHANNEL SPEAKERS.wav CHANNEL [INPUT_COPY.wav CHANNEL SPEAKERS_COPY.wav CHANNEL]
//        (channels from 0; the speakers' device runs at 0 ppm; all files at 44.1 kHz)
#include "SoakMarkers.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using SoakMarkers::kRate;

struct Channel {
    std::map<int64_t, int64_t> frameOf; // marker number → the frame its copy starts at
    int64_t frames = 0;
    int unreadable = 0;
    int repeated = 0;
};

// Finds the markers in one channel of a file as it streams by.
std::optional<Channel> Scan(const char* path, int channel)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "bench_soak_analysis: %s: %s\n", path, sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.samplerate != kRate || channel >= info.channels) {
        std::fprintf(stderr, "bench_soak_analysis: %s: %d Hz, %d channels\n", path, info.samplerate, info.channels);
        sf_close(file);
        return std::nullopt;
    }
    Channel out;
    std::vector<int16_t> block(static_cast<size_t>(65536 * info.channels));
    int64_t onset = -1, holdUntil = 0, lastFull = -1, lastFrame = 0;
    int16_t middles[SoakMarkers::kPulses] = {};
    int got = 0;
    sf_count_t n;
    while ((n = sf_readf_short(file, block.data(), 65536)) > 0) {
        for (sf_count_t i = 0; i < n; ++i, ++out.frames) {
            const int16_t v = block[static_cast<size_t>(i * info.channels + channel)];
            const int64_t at = out.frames;
            if (onset < 0) {
                if (at >= holdUntil && std::abs(v) > SoakMarkers::kLevel / 2) {
                    onset = at;
                    got = 0;
                    holdUntil = at + SoakMarkers::kFrames + kRate / 100;
                }
                if (onset < 0)
                    continue;
            }
            if (at != onset + got * SoakMarkers::kPitchFrames + SoakMarkers::kPulseFrames / 2)
                continue;
            middles[got++] = v;
            if (got < SoakMarkers::kPulses)
                continue;
            if (const auto number = SoakMarkers::Decode(middles)) {
                // Numbers wrap after about three hours: the one nearest where the last one leads.
                int64_t full = *number;
                if (lastFull >= 0) {
                    const int64_t expected = lastFull + std::llround((onset - lastFrame) / (SoakMarkers::kPeriodSeconds * kRate));
                    full = *number + (expected - *number + SoakMarkers::kNumbers / 2) / SoakMarkers::kNumbers * SoakMarkers::kNumbers;
                }
                if (!out.frameOf.emplace(full, onset).second)
                    ++out.repeated;
                lastFull = full;
                lastFrame = onset;
            } else if (onset >= SoakMarkers::kFrames) {
                // One the take's start cut into is no fault.
                ++out.unreadable;
            }
            onset = -1;
        }
    }
    sf_close(file);
    return out;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Where marker `number` lies, or would lie, in the channel: from its neighbours found there.
double Where(const Channel& c, int64_t number)
{
    const auto next = c.frameOf.lower_bound(number);
    const double spacing = SoakMarkers::kPeriodSeconds * kRate;
    if (next == c.frameOf.end())
        return std::prev(next)->second + (number - std::prev(next)->first) * spacing;
    if (next->first == number || next == c.frameOf.begin())
        return next->second - (next->first - number) * spacing;
    const auto prev = std::prev(next);
    return prev->second + static_cast<double>(next->second - prev->second) * (number - prev->first) / (next->first - prev->first);
}

// One source of the take: its channel there, the parec copy of its device if there is one, and the
// pace its writer gave it.
struct Source {
    const Channel* take;
    const Channel* copy;
    double ppm;

    // Frames the device itself put in (or took out) before marker `number`, against its writer's
    // pace, as its copy shows; 0 without a copy. A marker the copy lacks takes the last before it.
    double Own(int64_t number) const
    {
        if (!copy || copy->frameOf.empty())
            return 0;
        auto at = copy->frameOf.upper_bound(number);
        if (at != copy->frameOf.begin())
            --at;
        const auto first = copy->frameOf.begin();
        return static_cast<double>(at->second - first->second) -
               static_cast<double>(SoakMarkers::StartFrame(at->first, ppm) - SoakMarkers::StartFrame(first->first, ppm));
    }

    // Where the device delivered marker `number`, in its frames from its first.
    double Delivered(int64_t number) const { return static_cast<double>(SoakMarkers::StartFrame(number, ppm)) + Own(number); }
};

void Report(const char* name, const Source& source, int64_t first, int64_t last)
{
    const Channel& c = *source.take;
    // Markers lost: those between the first and last either channel has that would lie well inside
    // this one's take (a copy that drifted past its end is not lost).
    int missing = 0, missingInCopy = 0;
    const double margin = 0.2 * kRate;
    for (int64_t k = first; k <= last && !c.frameOf.empty(); ++k)
        if (!c.frameOf.count(k)) {
            const double at = Where(c, k);
            if (at >= margin && at + SoakMarkers::kFrames <= c.frames - margin) {
                ++missing;
                missingInCopy += source.copy && !source.copy->frameOf.count(k);
            }
        }
    // The spacing of each two markers found less their spacing as the device delivered them. A
    // steady difference is the channel following another clock; a step off it is frames dropped or
    // inserted.
    struct Span {
        int64_t slots;
        double d;
        int64_t at;
    };
    std::vector<Span> spans;
    std::vector<double> steps;
    for (auto it = c.frameOf.begin(); it != c.frameOf.end() && std::next(it) != c.frameOf.end(); ++it) {
        const auto next = std::next(it);
        const int64_t slots = next->first - it->first;
        const double d = static_cast<double>(next->second - it->second) - (source.Delivered(next->first) - source.Delivered(it->first));
        spans.push_back({slots, d, next->second});
        if (slots == 1)
            steps.push_back(d);
    }
    const double steady = Median(steps);
    double dropped = 0, inserted = 0, net = 0;
    int jumps = 0;
    std::string where;
    for (const auto& [slots, d, at] : spans) {
        const double off = d - steady * static_cast<double>(slots);
        net += d;
        if (std::abs(off) > 3) {
            if (++jumps <= 8) {
                char text[48];
                std::snprintf(text, sizeof text, "%s%.1f s %+.0f", where.empty() ? "" : ", ", static_cast<double>(at) / kRate, off);
                where += text;
            }
            (off < 0 ? dropped : inserted) += std::abs(off);
        }
    }
    if (jumps > 8)
        where += ", …";
    const double span = c.frameOf.empty() ? 0 : source.Delivered(c.frameOf.rbegin()->first) - source.Delivered(c.frameOf.begin()->first);
    char against[64];
    if (source.copy)
        std::snprintf(against, sizeof against, "against parec's copy of its device");
    else
        std::snprintf(against, sizeof against, "against its device (%+.0f ppm)", source.ppm);
    char lost[64] = "";
    if (source.copy)
        std::snprintf(lost, sizeof lost, " (%d not in parec's copy either)", missingInCopy);
    std::printf("%-9s %zu markers, %d missing%s, %d unreadable, %d repeated; %s: net %+.0f frames (%+.1f ppm), "
                "steady %+.2f frames a marker, %d jumps (%.0f frames dropped, %.0f inserted%s%s)\n",
                name, c.frameOf.size(), missing, lost, c.unreadable, c.repeated, against, net, span > 0 ? net / span * 1e6 : 0.0,
                steady, jumps, dropped, inserted, where.empty() ? "" : "; at ", where.c_str());
}

std::string Spread(std::vector<double> v)
{
    if (v.empty())
        return "none";
    std::sort(v.begin(), v.end());
    char text[96];
    std::snprintf(text, sizeof text, "min %.1f median %.1f max %.1f", v.front(), Median(v), v.back());
    return text;
}

// The least-squares slope of y against x.
double Slope(const std::vector<std::pair<double, double>>& points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return points.size() > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
}

void Offsets(const char* what, const Source& input, const Source& speakers, bool ownTakenOff)
{
    std::vector<double> minute, all;
    std::vector<std::pair<double, double>> line;
    for (const auto& [number, at] : input.take->frameOf) {
        const auto other = speakers.take->frameOf.find(number);
        if (other == speakers.take->frameOf.end())
            continue;
        const double t = static_cast<double>(at) / kRate;
        double offset = static_cast<double>(other->second - at) * 1000 / kRate;
        if (ownTakenOff)
            offset -= (speakers.Own(number) - input.Own(number)) * 1000 / kRate;
        all.push_back(offset);
        if (t < 60)
            minute.push_back(offset);
        line.emplace_back(t, offset);
    }
    const double slope = Slope(line);
    std::printf("%s, %zu pairs: first minute %s; whole take %s; drift %+.1f ms an hour (%+.1f ppm)\n", what, all.size(),
                Spread(minute).c_str(), Spread(all).c_str(), slope * 3600, slope * 1000);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 10) {
        std::fprintf(stderr, "usage: bench_soak_analysis INPUT_PPM INPUT.wav CHANNEL SPEAKERS.wav CHANNEL "
                             "[INPUT_COPY.wav CHANNEL SPEAKERS_COPY.wav CHANNEL]\n");
        return 2;
    }
    const double ppm = std::atof(argv[1]);
    std::vector<std::optional<Channel>> channels;
    for (int i = 2; i + 1 < argc; i += 2)
        if (!channels.emplace_back(Scan(argv[i], std::atoi(argv[i + 1]))))
            return 1;
    const bool copies = channels.size() == 4;
    const Source input{&*channels[0], copies ? &*channels[2] : nullptr, ppm};
    const Source speakers{&*channels[1], copies ? &*channels[3] : nullptr, 0};
    if (input.take->frameOf.empty() || speakers.take->frameOf.empty()) {
        std::printf("markers: input %zu, speakers %zu\n", input.take->frameOf.size(), speakers.take->frameOf.size());
        return 0;
    }
    const int64_t first = std::min(input.take->frameOf.begin()->first, speakers.take->frameOf.begin()->first);
    const int64_t last = std::max(input.take->frameOf.rbegin()->first, speakers.take->frameOf.rbegin()->first);
    std::printf("length    input %.3f s, speakers %.3f s; markers %lld to %lld\n", static_cast<double>(input.take->frames) / kRate,
                static_cast<double>(speakers.take->frames) / kRate, static_cast<long long>(first), static_cast<long long>(last));
    Report("input", input, first, last);
    Report("speakers", speakers, first, last);
    std::printf("offset    the speakers' copy less the input's, ms:\n");
    Offsets("  as is", input, speakers, false);
    if (copies)
        Offsets("  less the devices' own steps (parec's copies)", input, speakers, true);
    return 0;
}
