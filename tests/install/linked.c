/*
 * linked.c - a host that links libtavroboleto.so at build time instead of loading it: the header
 * and the library found through the installed pkg-config module or CMake package. It checks that
 * the functions answer in UTF-16 and that the header names the library's version.
 *
 * It does not pin its locale: with --datas it says only in which order the library reads the
 * dates it is given, "dd/mm/yyyy" or "mm/dd/yyyy", under the locale its environment names.
 *
 *   linked
 *   linked --datas
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "tavro_boleto.h"

/* The answer's 16-bit units as ASCII (what this host asks for answers in ASCII). */
static const char* Ascii(TavroResultado answer) {
  static char text[256];
  const unsigned char* p = (const unsigned char*)answer;
  size_t n = 0;
  while (n + 1 < sizeof text && (p[0] != 0 || p[1] != 0)) {
    text[n++] = p[1] == 0 && p[0] < 0x80 ? (char)p[0] : '?';
    p += 2;
  }
  text[n] = '\0';
  return text;
}

static int Expect(const char* call, TavroResultado answer, const char* expected) {
  const char* got = Ascii(answer);
  printf("%s -> %s\n", call, got);
  if (strcmp(got, expected) != 0) {
    fprintf(stderr, "%s: expected \"%s\"\n", call, expected);
    return 0;
  }
  return 1;
}

/* The order of a date the library takes: 25/12/2026 is read day first or month first. */
static int DateOrder(void) {
  if (strcmp(Ascii(BOL_Boleto("25/12/2026", "", "", "", "True", "", "False", "", "", "", 0)), "OK") == 0) {
    printf("dd/mm/yyyy\n");
    return 0;
  }
  if (strcmp(Ascii(BOL_Boleto("12/25/2026", "", "", "", "True", "", "False", "", "", "", 0)), "OK") == 0) {
    printf("mm/dd/yyyy\n");
    return 0;
  }
  fprintf(stderr, "neither 25/12/2026 nor 12/25/2026 is a date\n");
  return 1;
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "--datas") == 0) return DateOrder();
  printf("tavro_boleto.h %s (%d.%d.%d)\n", TAVRO_BOLETO_VERSION, TAVRO_BOLETO_VERSION_MAJOR,
         TAVRO_BOLETO_VERSION_MINOR, TAVRO_BOLETO_VERSION_PATCH);
  int ok = 1;
  /* Without a bank no title data is answered: the bank comes first. */
  ok &= Expect("BOL_Banco", BOL_Banco("cobItau", "", "", 0, 0, 0), "OK");
  ok &= Expect("BOL_DadosUltimoTitulo", BOL_DadosUltimoTitulo(), "List index out of bounds (-1)");
  ok &= Expect("BOL_LimparBoletos", BOL_LimparBoletos(), "OK");
  return ok ? 0 : 1;
}
