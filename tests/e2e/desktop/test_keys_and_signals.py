"""The menu's keys from wherever the focus is, the focus given back after a window opened
from the keyboard menu, and one termination signal ending the program whatever is open."""

import signal
import unittest

import pyatspi

import desktop
from desktop import (MAINS_LIMIT, MAINS_PAGE, PULSE_PAGE, Program, key, type_text, wait_until)
from pages import Page, row_current, row_voltage
from test_pages import paste

NOTHING_TO_PRINT = "Нет данных!"
NO_PRINTER = "Возможно, не установлен ни один принтер."


class KeysAndSignalsOnTheDesktop(unittest.TestCase):
    def start(self):
        self.program = Program().start()
        self.addCleanup(self.program.kill)
        return self.program

    def new_window(self):
        """The one window the program shows over its main window: a dialog or a box."""
        def shown():
            others = [w for w in self.program.windows()
                      if desktop.is_showing_safe(w) and w.name != self.program.main.name]
            return others[0] if len(others) == 1 else None
        return wait_until(shown, "a window over the main window")

    def press_and_see(self, keys, expected):
        """Presses keys; the window that opens is named expected (a dialog's title), or is a
        box that says it; Escape closes it."""
        key(keys)
        window = self.new_window()
        if desktop.role(window) == pyatspi.ROLE_ALERT:
            self.assertIn(self.program.alert_text(window), expected)
        else:
            self.assertIn(window.name, expected)
        wait_until(lambda: desktop.has_focus_within(window), "the focus in " + window.name)
        key("Escape")
        wait_until(lambda: not desktop.is_showing_safe(window), "%r to close" % window.name)

    def test_menu_keys_open_their_windows_from_the_main_window_and_a_field_of_each_page(self):
        program = self.start()
        with self.subTest("the main window, no page shown"):
            self.press_and_see("ctrl+o", ["Открыть расчет"])
            self.press_and_see("ctrl+s", [NOTHING_TO_PRINT])
            self.press_and_see("ctrl+p", [NOTHING_TO_PRINT])
        for page_name, field_name in ((MAINS_PAGE, row_current(1)),
                                      (PULSE_PAGE, "Напряжение питания, В")):
            with self.subTest(page_name):
                program.choose_page(page_name)
                page = Page(program, page_name)
                if page_name == MAINS_PAGE:
                    program.type_into(page.field(row_voltage(1)), "12")
                field = page.field(field_name)
                program.type_into(field, "2")
                for keys, expected in (
                        ("ctrl+o", ["Открыть расчет"]),
                        ("ctrl+s", ["Сохранить расчет"]),
                        # The system's print dialog, or the box that there is no printer.
                        ("ctrl+p", ["Печать", "Print", NO_PRINTER])):
                    self.press_and_see(keys, expected)
                    wait_until(lambda: desktop.has_focus(field), "the focus back in the field")

    def test_focus_comes_back_to_the_field_after_the_about_box_from_the_keyboard_menu(self):
        program = self.start()
        program.choose_page(MAINS_PAGE)
        page = Page(program, MAINS_PAGE)
        field = page.field(row_voltage(1))
        program.type_into(field, "1")
        page.wait_for_text(row_voltage(1), "1")
        program.menu("О программе")
        about = wait_until(lambda: program.window("О программе Vemsor"), "the About box")
        key("Return")
        wait_until(lambda: not desktop.is_showing_safe(about), "the About box to close")
        type_text("2")
        page.wait_for_text(row_voltage(1), "12")
        self.assertTrue(desktop.has_focus(field))

    def test_one_signal_during_the_second_box_of_a_roll_back_ends_the_program(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(sig.name):
                program = self.start()
                program.choose_page(MAINS_PAGE)
                page = Page(program, MAINS_PAGE)
                program.type_into(page.field(row_voltage(1)), "100")
                program.focus_field(page.field(row_current(1)))
                paste("9999")
                first = program.wait_for_alert()
                self.assertEqual(program.alert_text(first), MAINS_LIMIT)
                program.answer_alert(first)
                second = program.wait_for_alert()
                self.assertEqual(program.alert_text(second), MAINS_LIMIT)
                program.process.send_signal(sig)
                self.assertEqual(program.wait_for_exit(), 0)
                program.kill()


if __name__ == "__main__":
    unittest.main(verbosity=2)
