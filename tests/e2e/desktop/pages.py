"""The two calculator pages by the names a screen reader speaks, read back as the
designs and results that rivkam-calc understands."""

import pyatspi

from desktop import (MAINS_PAGE, PULSE_PAGE, ROWS, DesktopError, text_of, wait_until)


def row_voltage(k):
    return "Обмотка %d, напряжение, В" % k


def row_current(k):
    return "Обмотка %d, сила тока, А" % k


def row_wire(k):
    return "Обмотка %d, диаметр и сечение провода" % k


def row_turns(k):
    return "Обмотка %d, количество витков" % k


PRIMARY_WIRE = "Первичная обмотка, диаметр и сечение провода"
PRIMARY_TURNS = "Первичная обмотка, количество витков"
RING_WARNING = "Кольцо мало для используемой мощности"

# The single entries of each page: design key, accessible name, in tab order.
MAINS_ENTRIES = [("supply", "Напряжение сети, В")]
PULSE_ENTRIES = [
    ("frequency", "Частота напряжения питания, Гц"),
    ("saturation", "Напряжение насыщения КЭ, В"),
    ("outer", "Внешний диаметр кольца, мм"),
    ("inner", "Внутренний диаметр кольца, мм"),
    ("height", "Высота кольца, мм"),
    ("induction", "Максимальное значение индукции, Тл"),
    ("supply", "Напряжение питания, В"),
]
MAINS_RESULTS = [("power", "Потребляемая мощность, Вт"), ("core", "Сечение сердечника, кв. см")]
PULSE_RESULTS = [("usedPower", "Используемая мощность, Вт"),
                 ("overallPower", "Габаритная мощность, Вт")]

# Names of the power fields judged against each page's limit, and the limits.
POWER = {MAINS_PAGE: "Потребляемая мощность, Вт", PULSE_PAGE: "Используемая мощность, Вт"}
LIMIT = {MAINS_PAGE: 10000.0, PULSE_PAGE: 600.0}


class Page:
    """A shown page of a running program."""

    def __init__(self, program, name):
        self.program = program
        self.name = name
        self.kind = "mains" if name == MAINS_PAGE else "pulse"
        self.acc = program.page(name)
        self.singles = MAINS_ENTRIES if self.kind == "mains" else PULSE_ENTRIES
        self.results = MAINS_RESULTS if self.kind == "mains" else PULSE_RESULTS

    def field(self, name):
        return self.program.field(self.acc, name)

    def text(self, name):
        return text_of(self.field(name))

    def entry_names(self):
        names = [n for _, n in self.singles]
        for k in range(1, ROWS + 1):
            names += [row_voltage(k), row_current(k)]
        return names

    def design(self):
        """The entry texts as rivkam-calc takes them."""
        design = {"page": self.kind}
        for key_name, name in self.singles:
            design[key_name] = self.text(name)
        design["windings"] = [{"voltage": self.text(row_voltage(k)),
                               "current": self.text(row_current(k))}
                              for k in range(1, ROWS + 1)]
        return design

    def shown(self):
        """The result texts as rivkam-calc gives them."""
        shown = {"page": self.kind}
        for key_name, name in self.results:
            shown[key_name] = self.text(name)
        shown["primary"] = {"turns": self.text(PRIMARY_TURNS), "wire": self.text(PRIMARY_WIRE)}
        shown["windings"] = [{"turns": self.text(row_turns(k)), "wire": self.text(row_wire(k))}
                             for k in range(1, ROWS + 1)]
        if self.kind == "pulse":
            shown["ringTooSmall"] = self.ring_warning_shown()
        return shown

    def ring_warning_shown(self):
        for node in self.program.descendants_named(self.acc, RING_WARNING):
            if node.getState().contains(pyatspi.STATE_SHOWING):
                return True
        return False

    def expected(self, calculator):
        computed = calculator.compute(self.design())
        if "error" in computed:
            raise DesktopError("rivkam-calc: " + computed["error"])
        expected = {"page": self.kind}
        for key_name, _ in self.results:
            expected[key_name] = computed[key_name]
        expected["primary"] = computed["primary"]
        expected["windings"] = computed["windings"]
        if self.kind == "pulse":
            expected["ringTooSmall"] = computed["ringTooSmall"]
        return expected

    def power(self):
        text = self.text(POWER[self.name])
        try:
            return float(text)
        except ValueError:
            return None

    def wait_for_text(self, name, text):
        wait_until(lambda: self.text(name) == text,
                   "%r to show %r (it shows %r)" % (name, text, self.text(name)))
