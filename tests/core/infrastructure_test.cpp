/*
 * Covers three helpers that do not depend on each other: turning markup into plain text, handing
 * out copies of a template node, and storing preferences. The text cases are a table of input and
 * expected output. The pool and the preferences are tested by letting the object that made
 * something go out of scope and then looking at what remains.
 */
#include "core/template_pool.h"
#include "core/text_cleaner.h"
#include "engine/storage/preferences.h"
#include "host/simulated_device.h"
#include "support/scene_test.h"
#include "support/test_files.h"

namespace guide {
namespace {

TEST(TextCleaner, TurnsTheGuidesMarkupIntoPlainText) {
  // Numbering is kept for each list: with start="3" the items are 3 and 4, the nested list begins
  // at 1, and the outer one goes on with 5. An item outside a list gets a bullet. Opening list
  // tags stay in the text while closing ones go. References to no valid character, such as 0 or
  // the surrogate D800, are left as written.
  const std::pair<const char*, const char*> cases[] = {
      {"<div ><p>One</p><p>Two<br/>Three</p></div>", "One\nTwo\nThree\n"},
      {"It&amp;#8217;s a caf&#233; &amp; bar", "It's a café & bar"},
      // What a museum's editor writes.
      {"&eacute;t&eacute; &mdash; a&nbsp;b", "été — a\u00A0b"},
      {"a&#x2019;b&#169;c &#x1F3A8; &#X41;", "a’b©c 🎨 A"},
      {"<b>&copy;</b> <P>", "<b>©</b> <P>"},
      // For the markup reader, which shows them as written.
      {"1 &lt;b&gt; 2", "1 &lt;b&gt; 2"},
      {"&#1\n; &#0; &#xD800; &#x110000; &nosuch; & alone &",
       "&#1\n; &#0; &#xD800; &#x110000; &nosuch; & alone &"},
      {"<ul><li>First item<ul><li>Nested A</li><li>Nested B</li></ul></li><li>Last</li></ul>After",
       "<ul>• First item<ul>\n• Nested A\n• Nested B\n• Last\nAfter"},
      {"<p>Lists:</p><ol><li class=\"x\">One</li> <li>Two</li></ol>",
       "Lists:\n<ol>\n1. One\n2. Two\n"},
      {"<ol start=\"3\"><li>Three<ul><li>dot</li></ul></li><li>Four<ol><li>a</li></ol></li>"
       "<li>Five</li></ol><li>stray",
       "<ol start=\"3\">3. Three<ul>\n• dot\n4. Four<ol>\n1. a\n5. Five\n• stray"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(ClenseText(markup), plain) << markup;
}

using TemplatePoolTest = support::SceneTest;

TEST_F(TemplatePoolTest, ServesItsStockThenNewCopiesAndLeavesThemToTheirNewParent) {
  Node& list = CreateNode("List");
  Node& row = CreateNode("Rows").AddChild("Row", [](Node& node) { node.AddChild("Title"); });
  {
    TemplatePool pool(row, 1, 3);
    // Stock is handed out from the back, so this copy becomes the list's first child.
    Node* made_last = pool.Pool.back();
    for (int i = 0; i < 52; ++i) pool.Instantiate().SetParent(&list);
    EXPECT_EQ(&list.child(0), made_last);
  }
  // The pool is gone by now, and the copies must outlive it because they have moved to another
  // parent.
  Frames(1);
  ASSERT_EQ(list.child_count(), 52);
  EXPECT_TRUE(list.child(51).Find("Title")->active_in_scene());
}

TEST(Preferences, LastFromOneRunToTheNext) {
  const TemporaryFolder data;
  // A run has its own scene and device, both gone when it ends; the two runs share only the
  // folder.
  const auto run = [&](const Action& action) {
    const Scene scene({});
    host::SimulatedDevice device;
    device.data_folder = data.path();
    device.Attach();
    action();
  };
  run([] {
    Preferences::SetInt("kept", -3);
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
  });
  run([] {
    EXPECT_EQ(Preferences::GetInt("kept"), -3);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
  });
}

}  // namespace
}  // namespace guide
