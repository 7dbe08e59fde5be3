"""Both pages used as a person uses them: real keys, real message boxes answered as a
screen-reader user answers them, every figure read back through the accessibility bus."""

import subprocess
import unittest

import desktop
from desktop import (MAINS_LIMIT, MAINS_PAGE, PULSE_LIMIT, PULSE_PAGE, Calculator, Program,
                     key, type_text, wait_until)
from pages import Page, row_current, row_voltage

MAINS_EXAMPLE = [("Напряжение сети, В", ""), (row_voltage(1), "12"), (row_current(1), "2")]
PULSE_EXAMPLE = [
    ("Напряжение питания, В", "310"),
    ("Частота напряжения питания, Гц", "50000"),
    ("Максимальное значение индукции, Тл", "0.2"),
    ("Внешний диаметр кольца, мм", "40"),
    ("Внутренний диаметр кольца, мм", "25"),
    ("Высота кольца, мм", "11"),
    (row_voltage(1), "12"),
    (row_current(1), "5"),
    (row_voltage(2), "24"),
    (row_current(2), "1.5"),
]


def paste(text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)
    key("ctrl+v")


class PageCase(unittest.TestCase):
    page_name = MAINS_PAGE

    def setUp(self):
        self.program = Program().start()
        self.addCleanup(self.program.kill)
        self.calculator = Calculator()
        self.addCleanup(self.calculator.close)
        self.program.choose_page(self.page_name)
        self.page = Page(self.program, self.page_name)

    def assertConsistent(self):
        self.assertEqual(self.page.shown(), self.page.expected(self.calculator))

    def assertNoAlert(self):
        self.assertEqual(self.program.answer_alerts(quiet_s=0.5), [])

    def check_tab_order(self):
        names = self.page.entry_names()
        self.program.focus_field(self.page.field(names[0]))
        for name in names[1:] + names[:1]:
            key("Tab")
            wait_until(lambda: desktop.has_focus(self.page.field(name)), "Tab to %r" % name)

    def type_key_by_key(self, entries):
        """Types each entry a key at a time and checks every figure after each key."""
        for name, text in entries:
            field = self.page.field(name)
            self.program.focus_field(field)
            if text == "" or desktop.text_of(field):
                key("ctrl+a", "BackSpace")
            for char in text:
                before = self.page.text(name)
                type_text(char)
                wait_until(lambda: self.page.text(name) != before, "the key %r in %r" % (char, name))
                self.assertConsistent()
            self.assertEqual(self.page.text(name), text)


class MainsPageOnTheDesktop(PageCase):
    page_name = MAINS_PAGE

    def test_worked_example_key_by_key(self):
        events = desktop.Events("object:property-change:accessible-description")
        self.addCleanup(events.close)
        self.type_key_by_key([(row_voltage(1), "12"), (row_current(1), "2")])
        self.assertEqual(self.page.text("Потребляемая мощность, Вт"), "28.2")
        self.assertEqual(self.page.text("Обмотка 1, количество витков"), "98")
        self.assertNoAlert()
        # The screen reader is told of each new result as it comes.
        events.wait_for(lambda e: e.source.name == "Потребляемая мощность, Вт"
                        and e.source.description == "28.2", "the power's new value")

    def test_86_amperes_roll_back_to_8_after_one_box(self):
        self.program.type_into(self.page.field(row_voltage(1)), "100")
        self.program.type_into(self.page.field(row_current(1)), "86")
        self.assertEqual(self.program.answer_alerts(), [MAINS_LIMIT])
        self.assertEqual(self.page.text(row_current(1)), "8")
        self.assertConsistent()

    def test_9_before_the_5_of_50_rolls_back_to_9_after_two_boxes(self):
        self.program.type_into(self.page.field(row_voltage(1)), "100")
        current = self.page.field(row_current(1))
        self.program.type_into(current, "50")
        self.assertNoAlert()
        key("Home")
        type_text("9")
        self.assertEqual(self.program.answer_alerts(), [MAINS_LIMIT, MAINS_LIMIT])
        self.assertEqual(self.page.text(row_current(1)), "9")
        self.assertConsistent()
        # The keyboard is back in the field: the user types on there.
        wait_until(lambda: desktop.has_focus(current), "the focus back in the current")
        key("BackSpace")
        self.page.wait_for_text(row_current(1), "")

    def test_point_in_the_middle_stays_and_at_the_end_is_kept(self):
        current = self.page.field(row_current(1))
        self.program.type_into(current, "125")
        key("Left")
        type_text(".")
        self.page.wait_for_text(row_current(1), "12.5")
        key("ctrl+a", "BackSpace")
        type_text("125.")
        self.page.wait_for_text(row_current(1), "125.")
        self.assertConsistent()

    def test_tab_order_follows_the_entry_fields(self):
        self.check_tab_order()

    def test_enter_and_escape_hide_the_page_and_keep_its_texts(self):
        for closing_key in ("Return", "Escape"):
            self.program.type_into(self.page.field(row_voltage(1)), "12")
            key(closing_key)
            wait_until(lambda: not desktop.is_showing_safe(self.page.acc), "the page to hide")
            self.program.choose_page(MAINS_PAGE)
            self.assertEqual(self.page.text(row_voltage(1)), "12")
            key("ctrl+a", "BackSpace")


class PulsePageOnTheDesktop(PageCase):
    page_name = PULSE_PAGE

    def test_worked_example_key_by_key(self):
        self.type_key_by_key(PULSE_EXAMPLE)
        self.assertEqual(self.page.text("Используемая мощность, Вт"), "124.8")
        self.assertEqual(self.page.text("Габаритная мощность, Вт"), "270.0")
        self.assertFalse(self.page.ring_warning_shown())
        self.assertNoAlert()

    def test_4_point_7_rolls_back_to_4_point_after_one_box(self):
        self.program.type_into(self.page.field(row_voltage(1)), "100")
        self.program.type_into(self.page.field(row_current(1)), "4.7")
        self.assertEqual(self.program.answer_alerts(), [PULSE_LIMIT])
        self.assertEqual(self.page.text(row_current(1)), "4.")
        self.assertConsistent()

    def test_pasted_4700_rolls_back_to_4_after_three_boxes(self):
        self.program.type_into(self.page.field(row_voltage(1)), "100")
        self.program.focus_field(self.page.field(row_current(1)))
        paste("4700")
        self.assertEqual(self.program.answer_alerts(), [PULSE_LIMIT] * 3)
        self.assertEqual(self.page.text(row_current(1)), "4")
        self.assertConsistent()

    def test_tab_order_follows_the_entry_fields(self):
        self.check_tab_order()

    def test_comma_in_the_induction_enters_as_a_point(self):
        self.program.type_into(self.page.field("Максимальное значение индукции, Тл"), "0,25")
        self.page.wait_for_text("Максимальное значение индукции, Тл", "0.25")


if __name__ == "__main__":
    unittest.main(verbosity=2)
