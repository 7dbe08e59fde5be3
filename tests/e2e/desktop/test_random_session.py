"""A seeded random session on the real desktop: clicks into fields, keys, pastes and page
switches, with every message box answered. After each action, read only through the
accessibility bus: the shown page's results are what rivkam-calc computes from its
entries, and its power is within the page's limit.

VEMSOR_E2E_SEED and VEMSOR_E2E_ACTIONS choose another session."""

import os
import random
import subprocess
import sys
import time
import unittest

import desktop
from desktop import MAINS_PAGE, PULSE_PAGE, Calculator, Program, key, type_text
from pages import LIMIT, Page

SEED = int(os.environ.get("VEMSOR_E2E_SEED", "20261217"))
ACTIONS = int(os.environ.get("VEMSOR_E2E_ACTIONS", "1000"))
# Time for a message box to come up after a key, before the session looks for one.
BOX_WAIT_S = 0.06

TYPED = "0123456789" * 3 + ".,-"
KEYS = ["BackSpace", "Delete", "Home", "End", "Left", "Right"]


class RandomSession(unittest.TestCase):
    def test_every_action_keeps_the_shown_page_consistent_and_within_its_limit(self):
        rng = random.Random(SEED)
        print("seed %d, %d actions" % (SEED, ACTIONS), file=sys.stderr)
        program = Program().start()
        self.addCleanup(program.kill)
        calculator = Calculator()
        self.addCleanup(calculator.close)
        pages = {}
        shown = None
        boxes = 0
        before = {}
        for step in range(ACTIONS):
            if shown is None or rng.random() < 0.02:
                shown = rng.choice([MAINS_PAGE, PULSE_PAGE])
                program.choose_page(shown)
                pages.setdefault(shown, Page(program, shown))
                action = "page " + shown
            else:
                page = pages[shown]
                roll = rng.random()
                if roll < 0.15:
                    name = rng.choice(page.entry_names())
                    program.focus_field(page.field(name))
                    action = "click " + name
                elif roll < 0.2:
                    text = "".join(rng.choice(TYPED) for _ in range(rng.randint(1, 6)))
                    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(),
                                   check=True)
                    key("ctrl+v")
                    action = "paste " + text
                elif roll < 0.35:
                    name = rng.choice(KEYS)
                    key(name)
                    action = "key " + name
                else:
                    char = rng.choice(TYPED)
                    type_text(char)
                    action = "type " + char
            time.sleep(BOX_WAIT_S)
            boxes += self.answer_boxes(program, action)
            page = pages[shown]
            while True:
                entries = page.design()
                trace = "step %d (%s), entries %s" % (step, action, entries)
                if page.shown() != page.expected(calculator):
                    # Keys and questions take two roads: a slow key may not have landed.
                    time.sleep(0.5)
                    boxes += self.answer_boxes(program, action)
                    entries = page.design()
                    trace = "step %d (%s), entries %s" % (step, action, entries)
                    self.assertEqual(page.shown(), page.expected(calculator), trace)
                # A recalculated page is within its limit unless the roll-back ran out of
                # characters: shortening a pasted negative voltage raises the power, down
                # to the empty field.
                power = page.power()
                if entries == before.get(shown) or power is None or power <= LIMIT[shown]:
                    break
                focused = program.focused()
                if focused is not None and desktop.text_of(focused) == "":
                    break
                # Over the limit with text to take back: the message box is on its way.
                try:
                    program.wait_for_alert(timeout=2.0)
                except desktop.DesktopError:
                    self.fail("power %s above the limit and no message; %s" % (power, trace))
                boxes += self.answer_boxes(program, action)
            before[shown] = entries
        print("%d message boxes answered" % boxes, file=sys.stderr)

    def answer_boxes(self, program, action):
        answered = 0
        while program.alerts():
            alert = program.alerts()[0]
            self.assertIn(program.alert_text(alert),
                          (desktop.MAINS_LIMIT, desktop.PULSE_LIMIT), action)
            program.answer_alert(alert)
            answered += 1
            time.sleep(BOX_WAIT_S)
        return answered


if __name__ == "__main__":
    unittest.main(verbosity=2)
