/*
 * Checks the text handling behind the app's tabs: prices, event times and descriptions, links,
 * email addresses, and the titles, paragraphs and icons of info cards. Most tests are tables of
 * inputs with their expected results, run through one function, so a new rule usually needs just a
 * new row. The tests that open links attach a device that records the address it is handed, and an
 * empty record means the link was refused.
 */
#include "engine/bridge/device.h"
#include "engine/text/markup.h"
#include "screens/common/links.h"
#include "screens/events/event_texts.h"
#include "screens/feedback/feedback_screen.h"
#include "screens/info/card_icon.h"
#include "screens/info/card_page.h"
#include "screens/info/card_text.h"
#include "support/scene_test.h"

namespace guide {
namespace {

using TabTexts = support::SceneTest;
using Strings = std::vector<std::string>;
using Case = std::pair<const char*, const char*>;

// Reads the markup back through the parser instead of comparing strings, so it finds the links a
// text really ends up with. Repeated targets are kept, which lets a test notice something linked
// twice.
Strings LinkTargets(const std::string& markup) {
  Strings targets;
  for (const auto& span : ParseMarkup(markup).spans) {
    if (span.link) targets.push_back(*span.link);
  }
  return targets;
}

TEST_F(TabTexts, Cost) {
  // The price is rounded to cents before it is judged, so 0.004 is free and 0.01 is not. Binary
  // holds 0.125 and 0.375 exactly, and such ties go to the even cent: 0.12 and 0.38. Large sums
  // get neither separators nor an exponent, and a cost that isn't a number counts as free.
  const std::pair<double, const char*> cases[] = {{0.004, "Free"},
                                                  {-3, "Free"},
                                                  {0.01, "$0.01"},
                                                  {7, "$7.00"},
                                                  {12.5, "$12.50"},
                                                  {0.125, "$0.12"},
                                                  {0.375, "$0.38"},
                                                  {1999.999, "$2000.00"},
                                                  {1e9, "$1000000000.00"},
                                                  {123456789.87, "$123456789.87"},
                                                  {NAN, "Free"}};
  for (const auto& [cost, shown] : cases) EXPECT_EQ(ParseCost(cost), shown) << cost;
}

TEST_F(TabTexts, StartTimesFollowTheVenuesClockChanges) {
  // Starts are given in UTC and shown in the venue's time, five hours behind in winter. On 8
  // March, 06:59 is 1:59 AM and a minute later it is 3:00 AM; on 1 November, 05:30 and 06:30 both
  // read 1:30 AM. An unreadable start gives an empty text.
  const Case cases[] = {{"2026-12-26T19:30:00Z", "2:30 PM"}, {"2026-03-08T06:59:00Z", "1:59 AM"},
                        {"2026-03-08T07:00:00Z", "3:00 AM"}, {"2026-11-01T05:30:00Z", "1:30 AM"},
                        {"2026-11-01T06:30:00Z", "1:30 AM"}, {"after lunch", ""}};
  for (const auto& [start, shown] : cases) EXPECT_EQ(ParseAndFormatTime(start), shown) << start;
}

TEST_F(TabTexts, EventDescription) {
  // Bold and italic tags survive, while links and spans lose their tags but keep their content.
  // Entities are decoded except for the escaped angle brackets, which stay as they are because
  // decoding them would turn plain text into a tag.
  const Case cases[] = {
      {"<p>A <b>big</b> day</p><p>Tom &amp; Ann&#8217;s</p>", "A <b>big</b> day\nTom & Ann's\n"},
      {"<span><a href=\"x\"><i>Go</i></a></span><br>on<br/>up", "<i>Go</i>\non\nup"},
      {"&quot;a&nbsp;b&quot; &#9731;&copy; caf&#233;", "\"a b\" ☃© café"},
      {"&eacute;t&eacute; &mdash; &#x1F3A8; &hellip;", "été — 🎨 …"},
      {"<p>Bring:</p><ul><li>a hat</li><li>water</li></ul>", "Bring:\n\n• a hat\n• water\n"},
      {"1 < 2\n3 > 2 &lt;b&gt;", "1 < 2\n3 > 2 &lt;b&gt;"}};
  for (const auto& [raw, shown] : cases) EXPECT_EQ(ParseDescription(raw), shown);
}

TEST_F(TabTexts, OutsideTextStaysInsideItsLink) {
  // Both the address and the label try to end the link early and begin another. Just one target
  // may come out, with the quotes and angle brackets of the address percent-encoded.
  const std::string markup = LinkMarkup("http://a/\"><link=\"tel:1", "x</link><link=\"tel:2\">y");
  EXPECT_EQ(LinkTargets(markup), Strings{"http://a/%22%3E%3Clink=%22tel:1"});
}

TEST_F(TabTexts, OnlyHarmlessLinksAreOpened) {
  struct Opener : Device {
    bool OpenUrl(const std::string& url) override {
      opened = url;
      return true;
    }
    std::string opened;
  } device;
  // OpenLink takes no device, so the recording one has to be attached before the first link is
  // opened.
  device.Attach();
  // Phone numbers are cut down to what can be dialled. A leading 00 becomes a plus, the bracketed
  // 0 after a country code goes, an extension follows a comma, and letters turn into keypad
  // digits, so MUSEUMS becomes 6873867. A scheme in capitals is accepted, and targets with an
  // unlisted scheme or none open nothing.
  const Case cases[] = {{"HTTPS://a.example/b c", "HTTPS://a.example/b%20c"},
                        {"tel: (413) 555-0100 ", "tel:4135550100"},
                        {"tel:+1 413 555 0100", "tel:+14135550100"},
                        {"tel:+44 (0)20 7946 0958", "tel:+442079460958"},
                        {"tel:0044 20 7946 0000", "tel:+442079460000"},
                        {"tel:+81 3-1234-5678", "tel:+81312345678"},
                        {"tel:+1 (413) 555-0123 ext. 12", "tel:+14135550123,12"},
                        {"tel:1-800-MUSEUMS", "tel:18006873867"},
                        {"mailto:a@b.example", "mailto:a@b.example"},
                        {"geo:42.4,-73.2", "geo:42.4,-73.2"},
                        {"file:///etc/passwd", ""},
                        {"javascript:go('http://a')", ""},
                        {"--help", ""},
                        {"Second Floor", ""}};
  for (const auto& [target, opened] : cases) {
    // Without this, a refused target would appear to have opened the address of the case before
    // it.
    device.opened.clear();
    OpenLink(target);
    EXPECT_EQ(device.opened, opened) << target;
  }
}

TEST_F(TabTexts, ACardsBoundLinkDialsOnlyTheDigits) {
  struct Opener : Device {
    bool OpenUrl(const std::string& url) override {
      opened = url;
      return true;
    }
    std::string opened;
  } device;
  device.Attach();
  auto& paragraph = CreateNode("Paragraph").Add<UIInfoPageEntry>();
  // The same dialling rules must hold when the tap comes through a card's paragraph. They apply
  // only where "tel:" starts the target, so the web address that merely contains it passes
  // unchanged.
  const Case cases[] = {{"tel:+1 (413) 555-0100 ext. 12", "tel:+14135550100,12"},
                        {"tel:1 413 555 0100", "tel:14135550100"},
                        {"mailto:a@b.example", "mailto:a@b.example"},
                        {"https://a.example/?tel:1", "https://a.example/?tel:1"},
                        {"file:///etc/passwd", ""}};
  for (const auto& [target, opened] : cases) {
    device.opened.clear();
    paragraph.OnLinkClicked(target);
    EXPECT_EQ(device.opened, opened) << target;
  }
}

TEST_F(TabTexts, EmailCheck) {
  // Blanks around an address are tolerated, as people leave them when typing, but none may stand
  // inside it. The domain needs a dot with something on either side.
  for (const char* good : {"a@bc.de", "ann.lee-2@mail.museum.org", "x_y@192.168.0.255", "zoé@ab.fr",
                           "jo@quenby.museum", "ann+guide@gmail.com", "ann@163.com", "ann@x.com",
                           "ann@mail.org ", " 1@bc.de"}) {
    EXPECT_TRUE(Screen8::IsEmail(good)) << good;
  }
  for (const char* bad : {"", " ", "ann", "@mail.org", "ann@", "ann@mail", "ann@@mail.org",
                          "a@b@c.de", "an n@mail.org", "ann@mail.", "ann@.org", "ann@mail..org",
                          "ann@mail.o!g", "a@bc.de\nBcc: x@yz.de"}) {
    EXPECT_FALSE(Screen8::IsEmail(bad)) << bad;
  }
  // About 45,000 characters that look valid up to the final exclamation mark. A matcher that
  // backtracks or recurses for each label could hang or exhaust the stack here.
  std::string hostile = "a@";
  for (int i = 0; i < 5000; ++i) hostile += "aaaaaaaa.";
  EXPECT_FALSE(Screen8::IsEmail(hostile + "!"));
}

TEST_F(TabTexts, CardTitle) {
  // The first tag wins, though all are taken out of the shown title. The blanks around them stay,
  // hence the two spaces in the middle and one at the end.
  const CardTitle tagged = ParseCardTitle("Getting [site] Here [app]");
  EXPECT_EQ(tagged.shown, "Getting  Here ");
  EXPECT_EQ(tagged.tag, "site");
  EXPECT_EQ(ParseCardTitle("Hours").tag, "none");
}

TEST_F(TabTexts, CardParagraphs) {
  // Text outside any paragraph counts only from 21 characters on, so the first row gives nothing
  // and "scrap" is dropped, while the shorter "Open daily" stays because it has its own tags.
  // Empty paragraphs vanish. A list starts with its tag as a marker, and its items are already
  // numbered or bulleted.
  const std::pair<const char*, Strings> cases[] = {
      {"Twenty characters ..", {}},
      {"Twenty-one characters", {"Twenty-one characters"}},
      {"<p></p><p>Open daily</p>", {"Open daily"}},
      {"<p><span><b></b></span></p><p class=\"x\">a<br/>b&#160;&amp; c</p>scrap", {"a\nb & c"}},
      {"Loose text that is long enough<p>First</p>", {"Loose text that is long enough", "First"}},
      // Headings, lists and paragraphs, in the order written.
      {"<p><b>Hours</b></p><ul><li>Mon 10-5</li></ul><p><b>Where</b></p><ul><li>Hall</li></ul>"
       "<p>By car:</p><ol><li>Take the A6</li><li>Turn left</li></ol>",
       {"<b>Hours</b>", "<ul>• Mon 10-5\n", "<b>Where</b>", "<ul>• Hall\n", "By car:",
        "<ol>1. Take the A6\n2. Turn left\n"}},
      {"<p>Caf&eacute; &mdash; open&nbsp;<ul><li>Mon</li><li>Tue</li></ul></p>",
       {"Café — open\u00A0<ul>\n• Mon\n• Tue\n"}}};
  for (const auto& [text, expected] : cases) {
    Strings shown;
    for (const auto& raw : SplitParagraphs(text).paragraphs) shown.push_back(ParseParagraph(raw));
    EXPECT_EQ(shown, expected) << text;
  }
}

TEST_F(TabTexts, CardContactsAreEachLinkedOnce) {
  // The full stop stays outside the link, and the colour returns to black after it.
  EXPECT_EQ(ParseParagraph("<p>(413) 555-0100.</p>"),
            "<color=#5C9FC6><link=\"tel:(413) 555-0100\">(413) 555-0100</link><color=\"black\">.");
  const std::pair<const char*, Strings> cases[] = {
      {"413-555-0100,413-555-0100", {"tel:413-555-0100", "tel:413-555-0100"}},
      {"413-555-0100,1-413-555-0100", {"tel:413-555-0100", "tel:1-413-555-0100"}},
      {"a@bc.org or aa@bc.org", {"mailto:a@bc.org", "mailto:aa@bc.org"}},
      {"Text 4135550100@sms.example", {"mailto:4135550100@sms.example"}},
      {"ann.lee@bc.org.", {"mailto:ann.lee@bc.org"}},
      {"<a href=\"mailto:a@bc.org\">a@bc.org</a>", {"mailto:a@bc.org"}},
      {"1-800-MUSEUMS, with 300 paintings", {"tel:1-800-MUSEUMS"}},
      {"Call +1 413 555 0100 or +1-413-555-0199", {"tel:+1 413 555 0100", "tel:+1-413-555-0199"}},
      {"Call +44 113 496 0123 or 0044 20 7946 0000",
       {"tel:+44 113 496 0123", "tel:0044 20 7946 0000"}},
      // A number ends where its country's plan ends it, and the next may follow at once.
      {"Call +44 20 7946 0958 7 days a week.", {"tel:+44 20 7946 0958"}},
      {"+44 20 7946 0000 10 am", {"tel:+44 20 7946 0000"}},
      {"0044 20 7946 0000 0044 20 7946 0001",
       {"tel:0044 20 7946 0000", "tel:0044 20 7946 0001"}},
      {"+44 (0)20 7946 0958, +81 3-1234-5678.", {"tel:+44 (0)20 7946 0958", "tel:+81 3-1234-5678"}},
      {"+1 (413) 555-0123 ext. 12 or 413.555.0100 x305",
       {"tel:+1 (413) 555-0123 ext. 12", "tel:413.555.0100 x305"}},
      // Not numbers: too few digits, a year, a time, a count; an object number, and a British
      // number a digit too long, which no plan gives out.
      {"+10 points, 2026-12-30, from 10:00 20 to 1000 2026", {}},
      {"Object 1987.123.4567, or +44 1422 555 0199", {}}};
  for (const auto& [text, targets] : cases)
    EXPECT_EQ(LinkTargets(ParseParagraph(text)), targets) << text;
}

TEST_F(TabTexts, ACardsIconTellsWhatItIsAboutOrElseItsKind) {
  struct Row {
    const char *title, *tag, *icon;
  };
  // Words in the title decide first, whatever their case, so cards with the same tag can differ.
  // The tag counts only when no word matches, as with "Lost Property".
  for (const auto [title, tag, icon] :
       {Row{"Hours and Admission", "site", "schedule"}, Row{"Café and Shop", "site", "local_cafe"},
        Row{"getting here", "site", "directions"}, Row{"Lost Property", "site", "account_balance"},
        Row{"What Is New", "app", "smartphone"}, Row{"Notes", "none", "article"}}) {
    EXPECT_EQ(CardIcon(title, tag), icon) << title;
  }
}

}  // namespace
}  // namespace guide
