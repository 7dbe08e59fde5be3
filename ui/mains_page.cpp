#include "ui/mains_page.h"

CDalgor::CDalgor() : platform::Dialog(IDD) {}
