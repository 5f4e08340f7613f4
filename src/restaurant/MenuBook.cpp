/*
 * Builds the whole menu as a tree of scene objects and returns it hidden. BuildMenuBook() lays a
 * dark mask over the view, then puts two books, the pages of dish cards and the page buttons into
 * one scaled container. BuildBook() draws a book and its page-turn clips, and BuildCard() turns
 * one saved dish, with its table entry if there is one, into a card. The parts are handed over
 * through the fields of RestaurantMenu and RestaurantDish, whose methods the buttons call. Drawing
 * order comes from offsets to kMenuLayer, from the mask at 0 up to the card labels at 8.
 */
#include "restaurant/MenuBook.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "kit/carried/DishPicture.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/drawing/CameraOverlay.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/FishPictures.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"

namespace restaurant {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::Vec3;

// Each turn clip lasts this long and has a settling clip of kSettleSeconds beside it, in which the
// page that received the sheet bobs.
constexpr float kTurnSeconds = 0.5f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kPageY = -0.3f;
constexpr float kCardSpacing = 5.1f;
constexpr Color kPaper = Color::Hex(0xFFF8EC);
constexpr Color kInk = Color::Hex(0x5A2E0C);
constexpr float kPaperCorner = 0.05f;
// The back is drawn twice this wide, and kPageButtonX is derived from it, so the page buttons move
// along when the book's width changes.
constexpr float kBookHalfWidth = 8.2f;  // the book's back, around its pages
// The book is drawn at this scale, this far below the view's middle (world units).
constexpr float kContentScale = 0.84f;
constexpr float kContentY = -0.4f;
// A page button is 1.6 wide, so its half width of 0.8 plus a gap of 0.1 puts its centre at 9.1.
// After scaling by 0.84 its outer edge is at about 8.3, inside the view's half width of 9.6.
constexpr float kPageButtonX = kBookHalfWidth + 0.1f + 0.8f;

// Read while the book is being built, so the card titles and button texts take the language that
// is set at that moment.
bool Chinese() {
    return presentation::LanguageLocalization::IsChinese;
}

// A long English name breaks at the space nearest its middle, so that it fits the card.
std::string TwoLinesIfLong(const std::string& name) {
    constexpr std::size_t kOneLine = 16;  // letters the card's width takes at its text height
    // A name that already has a line break keeps it.
    if (name.size() <= kOneLine || name.find('\n') != std::string::npos) return name;
    std::size_t best = std::string::npos;
    // Twice the space's index is compared with the length, which avoids halving an odd number.
    // "Salmon Avocado Roll" has 19 letters and spaces at 6 and 14: the distances are 7 and 9, so
    // it breaks after "Salmon". On a tie the earlier space stays, and a name without a space is
    // returned whole.
    for (std::size_t i = name.find(' '); i != std::string::npos; i = name.find(' ', i + 1))
        if (best == std::string::npos ||
            std::abs(static_cast<long>(2 * i) - static_cast<long>(name.size())) <
                std::abs(static_cast<long>(2 * best) - static_cast<long>(name.size())))
            best = i;
    if (best == std::string::npos) return name;
    return name.substr(0, best) + "\n" + name.substr(best + 1);
}

// Long Chinese names break in two lines so that they fit the card.
std::string CardTitle(const std::string& dishName) {
    // In English the dish's name from the text table, the one the unlock question says too.
    if (!Chinese()) return TwoLinesIfLong(presentation::LanguageLocalization::TextOrKey(dishName));
    constexpr std::size_t kCharBytes = 3;  // the names are CJK characters, three bytes each
    // The length is counted in bytes, so a name whose size is not a multiple of three holds
    // something other than such characters. It is left whole, because a cut could fall inside a
    // character.
    const std::size_t chars = dishName.size() / kCharBytes;
    if (chars <= 6 || dishName.size() % kCharBytes != 0) return dishName;
    // Rounds up so that the first line gets the extra character: 7 characters give a cut at byte
    // 12, which makes lines of 4 and 3.
    const std::size_t cut = (chars + 1) / 2 * kCharBytes;
    return dishName.substr(0, cut) + "\n" + dishName.substr(cut);
}

// An offset that only turns a part about the vertical axis, used for the two ends of a page turn.
PartOffset Turned(float degrees) {
    PartOffset o;
    o.euler = {0, degrees, 0};
    return o;
}

// Builds one book under `menu` and returns its animation component. Each of the `pages` numbers
// gets four clips: next, previous and a settling clip for either. The clips move parts by name, so
// "Flap", "PageLeft" and "PageRight" must stay as they are here.
engine::SkeletonAnimation& BuildBook(engine::GameObject& menu, const std::string& name,
                                     const std::string& title, int pages) {
    auto& world = engine::Engine::Get().world();
    auto& bookObject = world.CreateObject(name, &menu);
    sp::Shape("Back", &bookObject, {0, -0.1f, 0}, {2 * kBookHalfWidth, 10.2f}, Color::Hex(0xB5452B),
              presentation::kMenuLayer + 1)
        .cornerRadius = kPaperCorner;
    sp::Label({.name = "Title",
               .parent = &bookObject,
               .at = {0, 4.55f, 0},
               .box = {8, 0.8f},
               .text = title,
               .textHeight = 0.6f,
               .color = Color::Hex(0xFFF1DC),
               .layer = presentation::kMenuLayer + 2});
    sp::Shape("PageLeft", &bookObject, {-3.9f, kPageY, 0}, {7.7f, 8.8f}, kPaper,
              presentation::kMenuLayer + 2)
        .cornerRadius = kPaperCorner;
    sp::Shape("PageRight", &bookObject, {3.9f, kPageY, 0}, {7.7f, 8.8f}, kPaper,
              presentation::kMenuLayer + 2)
        .cornerRadius = kPaperCorner;
    // The turning sheet hangs from the spine: turning its hinge about y lays it on the other side.
    auto& flap = world.CreateObject("Flap", &bookObject);
    // The hinge sits at the spine, x = 0, and the sheet's centre 3.9 to its right. A half turn
    // therefore brings the sheet to -3.9, exactly over the left page.
    flap.transform().localPosition = {0, kPageY, 0};
    sp::Shape("Sheet", &flap, {3.9f, 0, 0}, {7.7f, 8.8f}, Color::Hex(0xFBEFD9),
              presentation::kMenuLayer + 3)
        .cornerRadius = kPaperCorner;
    // These two half-transparent sheets cover a page each. They lie above the turning sheet at +3
    // and below the card backs at +5, so they darken the paper but not the cards.
    sp::Shape("寿司暗", &bookObject, {-3.9f, kPageY, 0}, {7.7f, 8.8f}, Color::Hex(0x000000, 0.4f),
              presentation::kMenuLayer + 4);
    sp::Shape("三文鱼牛油果暗", &bookObject, {3.9f, kPageY, 0}, {7.7f, 8.8f},
              Color::Hex(0x000000, 0.4f), presentation::kMenuLayer + 4);

    auto& skel = bookObject.AddComponent<engine::SkeletonAnimation>();
    // The numbers start at 1 and the names must equal those BuildMenuBook() puts into nextPageName
    // and previousPageName, or the menu would ask for clips that the book does not have.
    for (int i = 1; i <= pages; ++i) {
        const std::string next = "NextPage" + std::to_string(i);
        const std::string previous = "PreviousPage" + std::to_string(i);
        skel.AddClip(next, kTurnSeconds,
                     Pose().Keys("Flap", {{0, Turned(0)}, {kTurnSeconds, Turned(180)}}));
        skel.AddClip(next + RestaurantMenu::kFinishSuffix, kSettleSeconds,
                     Pose().Bob("PageRight", 0.08f));
        // Turning back is the same movement played the other way, from the left page to the right
        // one.
        skel.AddClip(previous, kTurnSeconds,
                     Pose().Keys("Flap", {{0, Turned(180)}, {kTurnSeconds, Turned(0)}}));
        skel.AddClip(previous + RestaurantMenu::kFinishSuffix, kSettleSeconds,
                     Pose().Bob("PageLeft", 0.08f));
    }
    return skel;
}

// Builds the card of one dish at `x` on its page. `data` may be null when the table does not know
// the dish: the card then has no stations, which RestaurantDish::IsAvailable() treats as not
// available, so it shows as coming soon.
RestaurantDish& BuildCard(engine::GameObject& page, float x, const save::Dish& dish,
                          const kit::ScrollDishData* data) {
    auto& world = engine::Engine::Get().world();
    auto& cardObject = world.CreateObject("Dish_" + dish.name, &page);
    cardObject.transform().localPosition = {x, kPageY, 0};
    auto& card = cardObject.AddComponent<RestaurantDish>();
    card.dishName = dish.name;
    // The dish's own name serves as the voice when the table has no entry or an empty voice.
    card.Voice = data && !data->voice.empty() ? data->voice : dish.name;
    if (data)
        for (const kit::ScrollPhaseData& p : data->phaseData) card.flowNames.push_back(p.gameName);

    auto& back = sp::Shape("CardBack", &cardObject, {}, {4.6f, 7.2f}, Color::Hex(0xFFFFFF),
                           presentation::kMenuLayer + 5);
    back.cornerRadius = kPaperCorner * 2;
    // The dish as it will be served, drawn from the pieces its stations make.
    auto& icon = kit::BuildDishPicture({.dishName = dish.name,
                                        .name = "Icon",
                                        .parent = &cardObject,
                                        .at = {0, 1.75f, 0},
                                        .box = {4.3f, 2.7f},
                                        .layer = presentation::kMenuLayer + 6});
    auto& name = sp::Label({.name = "Name",
                            .parent = &cardObject,
                            .at = {0, -0.25f, 0},
                            .box = {4.4f, 1.1f},
                            .text = CardTitle(dish.name),
                            .textHeight = 0.42f,
                            .color = kInk,
                            .layer = presentation::kMenuLayer + 6});
    // Keeps each part's colour as built, because Refresh() works out the grey from these values
    // and restores them later. The list has to be complete before the card's Start() runs the
    // first Refresh().
    card.dimmed = {{&back, back.color}, {&icon, icon.color}, {&name, name.color}};
    // Centres the row of fish, which stand 0.7 apart: three fish start at -0.7 and end at 0.7, and
    // a single one sits at 0. The empty case is handled apart because subtracting 1 from an
    // unsigned size of 0 would wrap round to a huge number.
    const float fishStart =
        -0.35f * static_cast<float>(dish.listFishes.size() - (dish.listFishes.empty() ? 0 : 1));
    for (std::size_t i = 0; i < dish.listFishes.size(); ++i)
        sp::Glyph("Fish", &cardObject, {fishStart + 0.7f * static_cast<float>(i), -1.15f, 0}, 0.6f,
                  std::string(presentation::FishGlyph(dish.listFishes[i])),
                  presentation::kMenuLayer + 6);

    card.objLock = &sp::Glyph("objLock", &cardObject, {1.65f, 3.05f, 0}, 1.0f, "🔒",
                              presentation::kMenuLayer + 7)
                        .gameObject();
    // The offer and the coming-soon veil are groups of their own, so that Refresh() can show or
    // hide plate and text with a single handle.
    auto& offer = world.CreateObject("objUnlockOffer", &cardObject);
    offer.transform().localPosition = {0, 0.55f, 0};
    sp::Shape("Plate", &offer, {}, {4.2f, 0.75f}, Color::Hex(0x7BC96F),
              presentation::kMenuLayer + 7)
        .cornerRadius = 0.3f;
    sp::Label({.name = "Text",
               .parent = &offer,
               .at = {},
               .box = {4.0f, 0.7f},
               .text = Chinese() ? "📺 看视频解锁" : "📺 Watch to unlock",
               .textHeight = 0.34f,
               .color = Color::Hex(0xFFFFFF),
               .layer = presentation::kMenuLayer + 8});
    card.objUnlockOffer = &offer;
    auto& soon = world.CreateObject("objComingSoon", &cardObject);
    soon.transform().localPosition = {0, 1.7f, 0};
    sp::Shape("Veil", &soon, {}, {4.2f, 1.5f}, Color::Hex(0xFFFFFF, 0.85f),
              presentation::kMenuLayer + 7);
    sp::Label({.name = "Text",
               .parent = &soon,
               .at = {},
               .box = {4.2f, 1.4f},
               .text = "即将推出\nComing soon",
               .textHeight = 0.42f,
               .color = Color::Hex(0x8A6E5A),
               .layer = presentation::kMenuLayer + 8});
    card.objComingSoon = &soon;

    // The button holds a reference that it tests on each tap, not a bare pointer to the card.
    engine::Ref<RestaurantDish> self(&card);
    auto& choose =
        sp::Button(kChooseButtonPrefix + dish.name, &cardObject, {0, -2.55f, 0}, {3.6f, 1.6f},
                   Color::Hex(0xFF9F43), "👆", Chinese() ? "选这个" : "Choose",
                   presentation::kMenuLayer + 6, [self] {
                       if (self) self->SelectDish();
                   });
    // The button makes its own plate, so it joins the dimmed parts only now, and only if it has a
    // sprite to tint.
    if (auto* plate = choose.gameObject().GetComponent<engine::SpriteRenderer>())
        card.dimmed.emplace_back(plate, plate->color);
    return card;
}

}  // namespace

// The save's dishes are read once, here, so a dish added to the save later gets no card in this
// book. `table` supplies the stations and voices and is looked up by dish name.
RestaurantMenu& BuildMenuBook(const kit::ScrollDishTable& table) {
    auto& world = engine::Engine::Get().world();
    auto& overlay = world.CreateObject("MenuOverlay");
    overlay.AddComponent<presentation::CameraOverlay>();
    auto& menuObject = world.CreateObject("objMenu", &overlay);
    auto& menu = menuObject.AddComponent<RestaurantMenu>();

    // The mask hangs from the menu object and not from the scaled content, so it keeps the full
    // 19.2 by 10.8 size. Its collider has the same size and covers the room behind the book.
    auto& mask = sp::Shape("MenuMask", &menuObject, {}, {19.2f, 10.8f}, Color::Hex(0x000000, 0.35f),
                           presentation::kMenuLayer, engine::ShapeKind::Rect);
    auto& blocker = mask.gameObject().AddComponent<engine::BoxCollider2D>();
    blocker.size = {19.2f, 10.8f};
    blocker.isTrigger = true;

    // The book and its buttons, scaled and lowered to lie between the screen's corners, where
    // the pause button, the coin counter and the fish bowl button are.
    auto& content = world.CreateObject("MenuContent", &menuObject);
    content.transform().localPosition = {0, kContentY, 0};
    content.transform().localScale = {kContentScale, kContentScale, 1};

    const std::vector<save::Dish> dishes = save::DataManager::Instance().GetGameData().playerMenu;
    // Rounds up: 7 dishes give (7 + 2) / 3 = 3 pages. An empty menu still gets one page, so the
    // books have their clips and the lists below are not empty.
    const int pages =
        std::max(1, (static_cast<int>(dishes.size()) + kDishesPerPage - 1) / kDishesPerPage);
    menu.CnBook = &BuildBook(content, "CnBook", "寿司菜单", pages);
    menu.EngBook = &BuildBook(content, "EngBook", "Sushi Menu", pages);
    // These names and objDishPages both get one entry per page in the same order, so one index
    // serves them all.
    for (int i = 1; i <= pages; ++i) {
        menu.nextPageName.push_back("NextPage" + std::to_string(i));
        menu.previousPageName.push_back("PreviousPage" + std::to_string(i));
    }

    for (int p = 0; p < pages; ++p) {
        auto& page = world.CreateObject("Page" + std::to_string(p + 1), &content);
        for (int k = 0; k < kDishesPerPage; ++k) {
            // Cards are numbered through all pages: the third card of the second page is dish 1 *
            // 3 + 2 = 5, counted from 0. The last page simply ends early when the dishes run out.
            const std::size_t index = static_cast<std::size_t>(p * kDishesPerPage + k);
            if (index >= dishes.size()) break;
            // The three cards stand at -5.1, 0 and 5.1, so the middle one lies across the spine.
            const float x = kCardSpacing * static_cast<float>(k - 1);
            menu.dishes.push_back(
                &BuildCard(page, x, dishes[index], table.Find(dishes[index].name)));
        }
        // Every page starts hidden, the first one too.
        page.SetActive(false);
        menu.objDishPages.push_back(&page);
    }

    engine::Ref<RestaurantMenu> self(&menu);
    // Beside the book's frame, not on it.
    menu.btnPreviousPage =
        &sp::Button("btnPreviousPage", &content, {-kPageButtonX, kPageY, 0}, {1.6f, 1.6f},
                    Color::Hex(0xFFD166), "◀️", "", presentation::kMenuLayer + 6, [self] {
                        if (self) self->PreviousPage();
                    });
    menu.btnNextPage =
        &sp::Button("btnNextPage", &content, {kPageButtonX, kPageY, 0}, {1.6f, 1.6f},
                    Color::Hex(0xFFD166), "▶️", "", presentation::kMenuLayer + 6, [self] {
                        if (self) self->NextPage();
                    });
    // The large button on the right page calls the same NextPage() as the arrow, so opening the
    // book is an ordinary forward turn.
    menu.btnOpenPage =
        &sp::Button("btnOpenPage", &content, {3.9f, kPageY, 0}, {3, 3}, Color::Hex(0xFFD166), "📖",
                    "", presentation::kMenuLayer + 6, [self] {
                        if (self) self->NextPage();
                    });
    menuObject.SetActive(false);
    return menu;
}

}  // namespace restaurant
