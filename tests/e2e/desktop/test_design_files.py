"""A design saved through the menu and Qt's own save dialog, then opened by naming it on the
command line, as a file manager starts the program; a file it would not have saved is
refused with a message box that names it."""

import os
import stat
import unittest

import pyatspi

import desktop
from desktop import MAIN_TITLE, PULSE_PAGE, PULSE_TITLE, Program, key, type_text, wait_until
from pages import Page, row_current
from test_pages import PULSE_EXAMPLE
from test_shell import fresh_home


class DesignFilesOnTheDesktop(unittest.TestCase):
    def setUp(self):
        self.home, self.env = fresh_home(self)

    def start(self, *args, wait_active=True, title=MAIN_TITLE):
        program = Program(*args, env=self.env, wait_active=wait_active, title=title).start()
        self.addCleanup(program.kill)
        return program

    def start_refused(self, path, *told):
        """Starts the program on a file it refuses; answers the box that tells so."""
        program = self.start(path, wait_active=False)
        alert = program.wait_for_alert()
        message = program.alert_text(alert)
        for part in told:
            self.assertIn(part, message)
        program.answer_alert(alert)
        self.assertEqual(program.main.name, MAIN_TITLE)
        return program

    def test_saved_design_opens_from_the_command_line_and_a_bad_one_is_refused(self):
        program = self.start()
        program.choose_page(PULSE_PAGE)
        page = Page(program, PULSE_PAGE)
        for name, text in PULSE_EXAMPLE:
            program.type_into(page.field(name), text)
        page.wait_for_text(row_current(2), "1.5")
        typed_design, typed_shown = page.design(), page.shown()

        path = os.path.join(self.home, "pulse example.vemsor")
        program.menu("Файл", "Сохранить расчет...")
        dialog = wait_until(lambda: next(
            (w for w in program.windows() if desktop.is_showing_safe(w)
             and desktop.role(w) == pyatspi.ROLE_DIALOG and w.name == "Сохранить расчет"),
            None), "the save dialog")
        wait_until(lambda: desktop.has_focus_within(dialog), "the focus in the save dialog")
        key("ctrl+a")
        type_text(path[:-len(".vemsor")])  # the dialog adds the suffix
        key("Return")
        wait_until(lambda: not desktop.is_showing_safe(dialog), "the save dialog to close")
        wait_until(lambda: os.path.exists(path), "the design file")
        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)

        program = self.start(path, title=PULSE_TITLE)
        page = Page(program, PULSE_PAGE)
        page.wait_for_text(row_current(2), "1.5")
        self.assertEqual(page.design(), typed_design)
        self.assertEqual(page.shown(), typed_shown)
        self.assertEqual(program.alerts(), [])
        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)

        with open(path, encoding="utf-8") as design:
            text = design.read()
        bad = os.path.join(self.home, "letter.vemsor")
        with open(bad, "w", encoding="utf-8") as design:
            design.write(text.replace('"voltage": "12"', '"voltage": "1x"'))
        program = self.start_refused(bad, "«letter.vemsor»", "«1x»")
        self.assertRaises(desktop.DesktopError, program.page, PULSE_PAGE)
        self.assertTrue(program.find("Выберите тип трансформатора"))
        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_a_fifo_given_as_the_design_is_refused_at_once(self):
        # A FIFO nobody writes to: read as a file, it would hold the program before its
        # window could answer anything, SIGTERM included.
        fifo = os.path.join(self.home, "fifo.vemsor")
        os.mkfifo(fifo)
        program = self.start_refused(fifo, "«fifo.vemsor»", "не обычный файл")
        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))


if __name__ == "__main__":
    unittest.main()
