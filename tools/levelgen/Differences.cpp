// Candidate changes, their selection and their application.
#include "tools/levelgen/Differences.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/levelgen/ItemArt.h"
#include "tools/levelgen/MarkerLayout.h"
#include "tools/levelgen/ThemeKit.h"

namespace levelgen {

namespace {

// Turns a scene into a list of possible changes, picks five of them and builds the changed scene.
// CandidateFinder measures the scene's items once, then sends each changed copy through Offer,
// which drops whatever lies too near the edge, is too small, is covered or crowds a neighbour.
// PickFive chooses from the survivors, and ApplyDifferences carries the choice out. An item's seq
// ties the steps together, while a candidate's id is its position in the finder's list. Random
// draws come from the Rng passed in, so the order of calls affects the outcome.
constexpr int kInsideMargin = 8;
// Tested against the longer side only, after Offer's two-pixel widening, so a 50 x 10 region
// passes and a 40 x 40 one does not.
constexpr int kMinRegion = 44;
constexpr int kRegionGap = 24;
constexpr double kSpotGap = 8;

struct Measured {
    const Item* item;
    PixelBox bounds;
};

class CandidateFinder {
  public:
    // The stored pointers lead into scene.items, so the scene must outlive the finder and stay
    // unchanged. An item is left out only when its kind is a backdrop and it also lies in the
    // backdrop layer.
    CandidateFinder(const Scene& scene, Rng& r) : scene_(scene), r_(r) {
        for (const Item& it : scene.items) {
            if (TraitsOf(it.kind).backdrop && it.layer == Layer::Backdrop) continue;
            measured_.push_back({&it, InkBounds(it)});
        }
    }

    std::vector<Difference> Run() {
        for (const Measured& m : measured_) {
            if (m.item->targetable && !TraitsOf(m.item->kind).backdrop) AddChangesOf(*m.item, m.bounds);
        }
        AddAdditions();
        return std::move(out_);
    }

  private:
    bool Covered(const Item& subject, const PixelBox& region) const {
        for (const Measured& m : measured_) {
            if (m.item->seq == subject.seq) continue;
            if (DrawnBefore(subject, *m.item) && m.bounds.Near(region, 3)) return true;
        }
        return false;
    }

    // Whether the new bounds run into another object the item did not touch before.
    bool Crowds(const Item& subject, const PixelBox& before, const PixelBox& after, int gap) const {
        for (const Measured& m : measured_) {
            if (m.item->seq == subject.seq || TraitsOf(m.item->kind).backdrop) continue;
            // An added item has an empty before box, so each neighbour within the gap counts; for
            // other changes, one that already touched the old bounds is let through.
            if (m.bounds.Near(after, gap) && (before.empty() || !m.bounds.Near(before, 0))) return true;
        }
        return false;
    }

    void Offer(Change change, const Item& subject, std::optional<Item> before, std::optional<Item> after,
               std::string what) {
        const PixelBox b0 = before ? InkBounds(*before) : PixelBox{};
        const PixelBox b1 = after ? InkBounds(*after) : PixelBox{};
        const PixelBox region = b0.Union(b1).Expanded(2);
        if (!region.InsidePicture(kPictureWidth, kPictureHeight, kInsideMargin)) return;
        if (std::max(region.width(), region.height()) < kMinRegion) return;
        if (Covered(subject, region)) return;
        // Removals and recolourings put no ink on new ground, so they skip this test.
        if ((change == Change::Moved || change == Change::Added || change == Change::Resized) &&
            Crowds(subject, b0, b1, 6)) {
            return;
        }
        Difference d;
        d.id = static_cast<int>(out_.size());
        d.change = change;
        d.seq = subject.seq;
        d.before = std::move(before);
        d.after = std::move(after);
        d.what = std::move(what);
        d.region = region;
        out_.push_back(std::move(d));
    }

    // Leaves turn autumn colours rather than blue; everything else takes any clearly different colour.
    Rgb OtherColour(Rgb old) {
        static const std::vector<Rgb> autumn = {Hex(0xe5843d), Hex(0xd9443a), Hex(0xf2c14e), Hex(0xb5523b)};
        const Hsv hsv = ToHsv(old);
        const bool green = hsv.h > 70 && hsv.h < 170 && hsv.s > 0.25;
        // Twenty tries for a colour more than 0.3 away from the old one; after that a fixed dark
        // or light colour is taken, against the old brightness, so the loop cannot run on.
        for (int i = 0; i < 20; ++i) {
            const Rgb c = r_.Pick(green ? autumn : palette::kBright);
            if (ColourDistance(c, old) > 0.3) return c;
        }
        return Luma(old) > 0.5 ? Hex(0x34477a) : Hex(0xf5cf3a);
    }

    void AddChangesOf(const Item& it, const PixelBox& bounds) {
        const KindTraits& t = TraitsOf(it.kind);
        const std::string name = t.name;
        // An item that itself crosses the margin gets no changes at all, not even a smaller copy
        // that would fit.
        if (!bounds.InsidePicture(kPictureWidth, kPictureHeight, kInsideMargin)) return;
        Offer(Change::Gone, it, it, std::nullopt, "the " + name + " is gone");
        const std::array<std::pair<const char*, Rgb Item::*>, 3> colours = {
            {{t.mainName, &Item::main}, {t.secondName, &Item::second}, {t.thirdName, &Item::third}}};
        for (const auto& [partName, field] : colours) {
            if (partName == nullptr) continue;
            Item after = it;
            after.*field = OtherColour(it.*field);
            Offer(Change::Recoloured, it, it, after, "the " + name + "'s " + partName + " changed colour");
        }
        if (t.resizable) {
            Item after = it;
            const bool grow = r_.Chance(0.5);
            after.scale *= grow ? r_.Range(1.35, 1.5) : r_.Range(0.6, 0.7);
            Offer(Change::Resized, it, it, after, "the " + name + " is " + (grow ? "bigger" : "smaller"));
        }
        if (t.variants > 1) {
            Item after = it;
            // The offset runs from 1 to variants - 1, so the current shape cannot come up again:
            // with 3 variants, shape 2 becomes 0 or 1. This needs Int to leave out its upper
            // bound.
            after.variant = (it.variant + 1 + r_.Int(0, t.variants - 1)) % t.variants;
            Offer(Change::Reshaped, it, it, after, "the " + name + " has another shape");
        }
        for (int bit = 0; bit < 4; ++bit) {
            if (t.parts[bit] == nullptr) continue;
            Item after = it;
            // Flipping the bit removes a part that is there or adds one that is not. The item
            // itself stays, so Gone and Added here carry both a before and an after; only whole
            // items leave one side empty.
            after.parts ^= 1u << bit;
            const bool had = (it.parts >> bit) & 1u;
            Offer(had ? Change::Gone : Change::Added, it, it, after,
                  "the " + name +
                      (had ? "'s " + std::string(t.parts[bit]) + " is gone"
                           : " has a " + std::string(t.parts[bit])));
        }
        if (t.motion != Motion::None) {
            Item after = it;
            const double side = r_.Chance(0.5) ? -1 : 1;
            if (t.motion == Motion::Free) {
                const double angle = r_.Range(0, 2 * M_PI), dist = r_.Range(80, 130);
                after.x += std::cos(angle) * dist;
                after.y += std::sin(angle) * dist;
            } else {
                // The factor stops falling at 0.8, so a small item still moves at least 70 * 0.8 =
                // 56 pixels, while one at scale 2 moves 140 to 240.
                after.x += side * r_.Range(70, 120) * std::max(0.8, it.scale);
            }
            Offer(Change::Moved, it, it, after, "the " + name + " moved");
        }
        if (t.mirrorable) {
            Item after = it;
            after.mirrored = !it.mirrored;
            Offer(Change::Mirrored, it, it, after, "the " + name + " faces the other way");
        }
    }

    void AddAdditions() {
        int nextSeq = scene_.nextSeq;
        for (const Zone& z : scene_.zones) {
            if (z.spawners.empty()) continue;
            for (int attempt = 0; attempt < 8; ++attempt) {
                Item it = r_.Pick(z.spawners)(r_);
                const double y = r_.Range(z.yTop, z.yBottom);
                it.scale *= z.ScaleAt(y);
                it.x = r_.Range(70, kPictureWidth - 70);
                it.y = y;
                it.layer = z.layer;
                it.depth = y;
                it.seq = nextSeq;
                const PixelBox b = InkBounds(it);
                if (!b.InsidePicture(kPictureWidth, kPictureHeight, kInsideMargin)) continue;
                // Only the lowest 14 pixels must avoid the keep-clear boxes: an item spanning y
                // 300 to 400 is tested from 386 to 400, and its upper part may overlap them.
                const PixelBox feet{b.x0, b.y1 - 14, b.x1, b.y1};
                bool free = std::none_of(scene_.keepClear.begin(), scene_.keepClear.end(),
                                         [&](const PixelBox& k) { return k.Near(feet, 0); });
                for (const Measured& m : measured_) {
                    if (!TraitsOf(m.item->kind).backdrop && m.bounds.Near(b, 10)) free = false;
                }
                if (!free) continue;
                const size_t before = out_.size();
                Offer(Change::Added, it, std::nullopt, it,
                      std::string("a ") + TraitsOf(it.kind).name + " was added");
                // Offer returns nothing, so a longer list is the sign that it took the item; only
                // then is the seq used up, which keeps each addition's seq its own.
                if (out_.size() > before) ++nextSeq;
            }
        }
    }

    const Scene& scene_;
    Rng& r_;
    std::vector<Measured> measured_;
    std::vector<Difference> out_;
};

const Item& Subject(const Difference& d) { return d.before ? *d.before : *d.after; }

// Keeps the five spread over the picture's things: at most two in the sky, one cloud and two of a kind.
bool Crowded(const Difference& d, const std::vector<const Difference*>& chosen) {
    const Item& item = Subject(d);
    int sky = 0, sameKind = 0;
    for (const Difference* c : chosen) {
        sky += Subject(*c).layer == Layer::Sky;
        sameKind += Subject(*c).kind == item.kind;
    }
    // The counts leave d itself out, so two sky items already chosen refuse a third, and one cloud
    // refuses a second.
    if (item.layer == Layer::Sky && sky >= 2) return true;
    return sameKind >= (item.kind == Kind::Cloud ? 1 : 2);
}

bool Conflicts(const Difference& d, const std::vector<const Difference*>& chosen) {
    if (Crowded(d, chosen)) return true;
    const SpotRegion spot = SpotForArea(d.region);
    for (const Difference* c : chosen) {
        // One change per item, since ApplyDifferences swaps in whole items and a second change
        // would overwrite the first.
        if (c->seq == d.seq) return true;
        if (c->region.Near(d.region, kRegionGap)) return true;
        if (SpotsOverlap(SpotForArea(c->region), spot, kSpotGap)) return true;
    }
    return false;
}

}  // namespace

std::vector<Difference> FindCandidates(const Scene& top, Rng& r) { return CandidateFinder(top, r).Run(); }

// The choice is greedy and is not undone, so nullopt speaks for this shuffle only; another state
// of r may still find five.
std::optional<std::vector<Difference>> PickFive(const std::vector<Difference>& candidates, Rng& r,
                                                const std::set<int>& banned) {
    constexpr size_t kChanges = static_cast<size_t>(Change::Count);
    std::array<std::vector<const Difference*>, kChanges> byChange;
    for (const Difference& d : candidates) {
        if (!banned.count(d.id)) byChange[static_cast<size_t>(d.change)].push_back(&d);
    }
    for (auto& list : byChange) r.Shuffle(list);
    std::vector<size_t> order(kChanges);
    for (size_t i = 0; i < kChanges; ++i) order[i] = i;
    r.Shuffle(order);

    std::vector<const Difference*> chosen;
    std::array<size_t, kChanges> cursor{};
    // Take one change of each kind in turn so that the five are as varied as the scene allows.
    for (int round = 0; round < 3 && chosen.size() < 5; ++round) {
        // Three rounds allow at most three changes of one kind: two kinds on offer can give 2 + 2
        // + 1, while a single kind ends in nullopt.
        for (size_t k : order) {
            if (chosen.size() == 5) break;
            // Skipped candidates are dropped for good, which works because chosen only grows, so a
            // conflict with it cannot go away.
            auto& list = byChange[k];
            while (cursor[k] < list.size() && Conflicts(*list[cursor[k]], chosen)) ++cursor[k];
            if (cursor[k] < list.size()) chosen.push_back(list[cursor[k]++]);
        }
    }
    if (chosen.size() < 5) return std::nullopt;
    std::vector<Difference> out;
    for (const Difference* d : chosen) out.push_back(*d);
    return out;
}

Scene ApplyDifferences(const Scene& top, const std::vector<Difference>& differences) {
    Scene bottom = top;
    for (const Difference& d : differences) {
        // Looked up by seq each time, as positions shift after an erase. A match is replaced or
        // erased; an unknown seq is appended if it has an after and ignored otherwise.
        auto it = std::find_if(bottom.items.begin(), bottom.items.end(),
                               [&](const Item& i) { return i.seq == d.seq; });
        if (it != bottom.items.end()) {
            if (d.after) {
                *it = *d.after;
            } else {
                bottom.items.erase(it);
            }
        } else if (d.after) {
            bottom.items.push_back(*d.after);
        }
    }
    return bottom;
}

}  // namespace levelgen
