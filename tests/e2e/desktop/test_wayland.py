"""The program on a Wayland desktop (a headless compositor): it starts, shows its window
and quits cleanly through its own menu."""

import unittest

import pyatspi

import desktop
from desktop import MAIN_TITLE, Program


class WaylandSmoke(unittest.TestCase):
    def test_starts_shows_its_window_and_quits(self):
        # A compositor without a seat activates nothing.
        program = Program(wait_active=False)
        self.addCleanup(program.kill)
        program.start()
        self.assertEqual(program.main.name, MAIN_TITLE)
        self.assertTrue(desktop.is_showing(program.main))
        # No keyboard reaches a headless compositor: the menu item is pressed the way a
        # screen reader presses it.
        bar = program.find("", roles=(pyatspi.ROLE_MENU_BAR,))
        file_menu = [m for m in desktop.children(bar) if m.name == "Файл"][0]
        popup = next(desktop.children(file_menu))
        exit_item = [i for i in desktop.children(popup) if i.name == "Выход"][0]
        exit_item.queryAction().doAction(0)
        status = program.wait_for_exit()
        output = program.output()
        self.assertEqual(status, 0, output)
        self.assertNotIn("qt.qpa", output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
