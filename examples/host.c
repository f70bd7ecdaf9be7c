/*
 * host.c - drives libtavroboleto.so the way a host application does: loads it at run time,
 * finds its ten functions and calls them, printing every answer.
 *
 *   tavro_host LIBRARY OUTPUT_DIR [RETURN_FILE]
 *
 * Arguments go in as ANSI (Windows-1252) text; answers come back as UTF-16LE text owned by the
 * library and are copied here (as UTF-8) before the next call replaces them. The remittance file
 * and the boletos (boletos.pdf) are written into OUTPUT_DIR, made when missing. LIBRARY is a path,
 * or a name the system's loader finds (libtavroboleto.so.1 once installed). Exits with 1 when any
 * call failed.
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tavro_boleto.h"

/* The ten functions, with the types the public header gives them. */
static struct {
  __typeof__(&BOL_Banco) Banco;
  __typeof__(&BOL_Cedente) Cedente;
  __typeof__(&BOL_Boleto) Boleto;
  __typeof__(&BOL_NovoTitulo) NovoTitulo;
  __typeof__(&BOL_Imprimir) Imprimir;
  __typeof__(&BOL_GerarRemessa) GerarRemessa;
  __typeof__(&BOL_LimparBoletos) LimparBoletos;
  __typeof__(&BOL_LerRetorno) LerRetorno;
  __typeof__(&BOL_DadosTitulo) DadosTitulo;
  __typeof__(&BOL_DadosUltimoTitulo) DadosUltimoTitulo;
} lib;

static int Resolve(void* handle, const char* name, void** slot) {
  *slot = dlsym(handle, name);
  if (*slot == NULL) {
    fprintf(stderr, "%s not found: %s\n", name, dlerror());
    return 0;
  }
  return 1;
}

/* Whether every call so far answered "OK" (a failed call answers its error message). */
static int allOk = 1;

/* Prints the library's answer: UTF-16LE units, read byte by byte, written out as UTF-8. */
static void PrintAnswer(const char* call, TavroResultado answer) {
  const unsigned char* p = (const unsigned char*)answer;
  printf("%s -> ", call);
  if (p == NULL) {
    printf("(no answer)\n");
    allOk = 0;
    return;
  }
  if (!(p[0] == 'O' && p[1] == 0 && p[2] == 'K' && p[3] == 0)) allOk = 0;
  for (;;) {
    uint32_t cp = (uint32_t)p[0] | ((uint32_t)p[1] << 8);
    p += 2;
    if (cp == 0) break;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      uint32_t low = (uint32_t)p[0] | ((uint32_t)p[1] << 8);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        p += 2;
      } else {
        cp = 0xFFFD;
      }
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      putchar((int)cp);
    } else if (cp < 0x800) {
      putchar((int)(0xC0 | (cp >> 6)));
      putchar((int)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      putchar((int)(0xE0 | (cp >> 12)));
      putchar((int)(0x80 | ((cp >> 6) & 0x3F)));
      putchar((int)(0x80 | (cp & 0x3F)));
    } else {
      putchar((int)(0xF0 | (cp >> 18)));
      putchar((int)(0x80 | ((cp >> 12) & 0x3F)));
      putchar((int)(0x80 | ((cp >> 6) & 0x3F)));
      putchar((int)(0x80 | (cp & 0x3F)));
    }
  }
  putchar('\n');
}

/* Prints the first lines of a remittance file (Windows-1252 text, CR LF after every line). */
static void PrintFileStart(const char* dir, const char* name) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  FILE* f = fopen(path, "rb");
  if (f == NULL) {
    printf("%s: not written\n", path);
    allOk = 0;
    return;
  }
  printf("%s:\n", path);
  char line[512];
  for (int i = 0; i < 3 && fgets(line, sizeof line, f) != NULL; ++i) {
    line[strcspn(line, "\r\n")] = '\0';
    printf("  %.90s...\n", line);
  }
  fclose(f);
}

/* Sets an environment variable for one call and gives back its old value (NULL: it was not set). */
static char* SwapEnv(const char* name, const char* value) {
  const char* old = getenv(name);
  char* kept = old != NULL ? strdup(old) : NULL;
  if (value != NULL) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
  return kept;
}

static void RestoreEnv(const char* name, char* kept) {
  if (kept != NULL) {
    setenv(name, kept, 1);
    free(kept);
  } else {
    unsetenv(name);
  }
}

/* Writes TEXT to standard error with every occurrence of FROM replaced by TO. */
static void PrintReplacing(const char* text, const char* from, const char* to) {
  const size_t n = strlen(from);
  const char* p;
  while (n > 0 && (p = strstr(text, from)) != NULL) {
    fwrite(text, 1, (size_t)(p - text), stderr);
    fputs(to, stderr);
    text = p + n;
  }
  fputs(text, stderr);
}

/* BOL_Imprimir shows a preview: with a desktop display the PDF opens in the desktop's viewer;
 * without one the library writes the PDF into the temporary folder (TMPDIR) under a new unique
 * name and says where on standard error. This host wants the boletos as a file in its output
 * folder: for the call it hides the display and points TMPDIR at a folder of its own inside the
 * output folder, then gives the one PDF written there the name boletos.pdf, readable as the host's
 * other files. The library's message is held back during the call and shown afterwards with the
 * name the PDF ends up with. */
static void PrintBoletos(const char* outputDir) {
  char staging[4096];
  snprintf(staging, sizeof staging, "%s/.boletos-XXXXXX", outputDir);
  if (mkdtemp(staging) == NULL) {
    fprintf(stderr, "cannot create a folder in %s: %s\n", outputDir, strerror(errno));
    allOk = 0;
    return;
  }
  /* The library's messages go to a file outside the staging folder for the call. */
  char messages[4096 + 16];
  snprintf(messages, sizeof messages, "%s.messages", staging);
  const int messagesFd = open(messages, O_RDWR | O_CREAT | O_EXCL, 0600);
  const int stderrFd = messagesFd >= 0 ? dup(STDERR_FILENO) : -1;
  if (stderrFd >= 0) {
    fflush(stderr);
    dup2(messagesFd, STDERR_FILENO);
  }
  char* tmpdir = SwapEnv("TMPDIR", staging);
  char* display = SwapEnv("DISPLAY", NULL);
  char* wayland = SwapEnv("WAYLAND_DISPLAY", NULL);
  PrintAnswer("BOL_Imprimir", lib.Imprimir(0));
  RestoreEnv("TMPDIR", tmpdir);
  RestoreEnv("DISPLAY", display);
  RestoreEnv("WAYLAND_DISPLAY", wayland);
  if (stderrFd >= 0) {
    fflush(stderr);
    dup2(stderrFd, STDERR_FILENO);
    close(stderrFd);
  }

  char final[4096];
  snprintf(final, sizeof final, "%s/boletos.pdf", outputDir);
  char written[4096 + 256] = "";
  int moved = 0;
  DIR* dir = opendir(staging);
  struct dirent* e;
  while (dir != NULL && (e = readdir(dir)) != NULL) {
    if (e->d_name[0] == '.') continue;
    char path[4096 + 256];
    snprintf(path, sizeof path, "%s/%s", staging, e->d_name);
    const size_t n = strlen(e->d_name);
    if (!moved && n > 4 && strcmp(e->d_name + n - 4, ".pdf") == 0 && rename(path, final) == 0) {
      const mode_t mask = umask(0);
      umask(mask);
      chmod(final, 0666 & ~mask);
      snprintf(written, sizeof written, "%s", path);
      moved = 1;
    } else {
      unlink(path);
    }
  }
  if (dir != NULL) closedir(dir);
  rmdir(staging);

  if (messagesFd >= 0) {
    const off_t size = lseek(messagesFd, 0, SEEK_END);
    char* text = size > 0 ? malloc((size_t)size + 1) : NULL;
    if (text != NULL) {
      const ssize_t got = pread(messagesFd, text, (size_t)size, 0);
      text[got > 0 ? got : 0] = '\0';
      PrintReplacing(text, written, final);
      free(text);
    }
    close(messagesFd);
    unlink(messages);
  }
  if (moved) {
    printf("%s: the boletos\n", final);
  } else {
    printf("%s: not written\n", final);
    allOk = 0;
  }
}

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: %s LIBRARY OUTPUT_DIR [RETURN_FILE]\n", argv[0]);
    return 2;
  }
  /* Dates ("10/03/2024") and amounts are read and written in the format of the locale the
   * environment names when the library is loaded: LC_ALL=C pins dd/mm/yyyy, "30/12/1899" for no
   * date and a decimal comma, whatever the machine's locale. A host that loads the library with
   * dlopen only needs the variable set before that call; this one is also built linked with the
   * library (pkg-config --libs), which loads it before main, so it sets the variable and starts
   * itself again. */
  const char* localeAll = getenv("LC_ALL");
  if (localeAll == NULL || strcmp(localeAll, "C") != 0) {
    setenv("LC_ALL", "C", 1);
    execv("/proc/self/exe", argv);
    fprintf(stderr, "cannot start again with LC_ALL=C: %s\n", strerror(errno));
    return 1;
  }
  const char* library = argv[1];
  const char* outputDir = argv[2];
  const char* returnFile = argc == 4 ? argv[3] : NULL;
  /* Unbuffered, so the answers and the library's messages on stderr come out in call order. */
  setvbuf(stdout, NULL, _IONBF, 0);
  if (mkdir(outputDir, 0777) != 0 && errno != EEXIST) {
    fprintf(stderr, "cannot create %s: %s\n", outputDir, strerror(errno));
    return 1;
  }

  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == NULL) {
    fprintf(stderr, "cannot load %s: %s\n", library, dlerror());
    return 1;
  }

  int ok = 1;
  ok &= Resolve(handle, "BOL_Banco", (void**)&lib.Banco);
  ok &= Resolve(handle, "BOL_Cedente", (void**)&lib.Cedente);
  ok &= Resolve(handle, "BOL_Boleto", (void**)&lib.Boleto);
  ok &= Resolve(handle, "BOL_NovoTitulo", (void**)&lib.NovoTitulo);
  ok &= Resolve(handle, "BOL_Imprimir", (void**)&lib.Imprimir);
  ok &= Resolve(handle, "BOL_GerarRemessa", (void**)&lib.GerarRemessa);
  ok &= Resolve(handle, "BOL_LimparBoletos", (void**)&lib.LimparBoletos);
  ok &= Resolve(handle, "BOL_LerRetorno", (void**)&lib.LerRetorno);
  ok &= Resolve(handle, "BOL_DadosTitulo", (void**)&lib.DadosTitulo);
  ok &= Resolve(handle, "BOL_DadosUltimoTitulo", (void**)&lib.DadosUltimoTitulo);
  if (!ok) {
    dlclose(handle);
    return 1;
  }
  printf("%s: the ten functions found; output folder %s\n", library, outputDir);

  /* The bank, with a guidance line in Windows-1252 ("Orientação"), as a host on Windows passes it. */
  PrintAnswer("BOL_Banco", lib.Banco("cobBradesco", "", "Orienta\xE7\xE3o: pagar at\xE9 o vencimento", 0, 0, 0));

  PrintAnswer("BOL_Cedente",
              lib.Cedente("1234", "5", "Centro", "tcSimples", "01310-100", "S\xE3o Paulo", "11.222.333/0001-81",
                          "1234567", "", "Sala 1", "12345", "6", "", "Av. Paulista", "", "Empresa Exemplo Ltda",
                          "1000", "tbCliEmite", "(11) 5555-0000", "tctSimples", "pJuridica", "SP"));

  PrintAnswer("BOL_Boleto", lib.Boleto("12/03/2024", "", outputDir, outputDir, "True", "CNAB400", "False",
                                       "remessa-bradesco.rem", "retorno-bradesco.ret", "", 1));

  /* Two titles: R$ 150,00 and R$ 1.234,56 (amounts are the value times 10000). */
  PrintAnswer("BOL_NovoTitulo",
              lib.NovoTitulo("01/03/2024", "10/03/2024", "NF-1001", "DM", "atNao", "01/03/2024", "09", "1",
                             "Jos\xE9 da Silva", "111.444.777-35", "Rua das Flores", "12", "Jardim",
                             "Campinas", "SP", "13000-000", "", "11/03/2024", "05/03/2024", "", "30/12/1899",
                             "Referente \xE0 nota 1001", "", "", "", "pFisica", "11/03/2024", 1500000, 500, 0, 0,
                             20000));
  PrintAnswer("BOL_NovoTitulo",
              lib.NovoTitulo("01/03/2024", "20/03/2024", "NF-1002", "DM", "atNao", "01/03/2024", "09", "2",
                             "Comercial Souza ME", "11.222.333/0001-81", "Av. Brasil", "500", "Centro",
                             "Rio de Janeiro", "RJ", "20000-000", "", "21/03/2024", "15/03/2024", "",
                             "30/12/1899", "", "", "", "", "pJuridica", "21/03/2024", 12345600, 0, 0, 0, 0));

  PrintAnswer("BOL_DadosTitulo(0)", lib.DadosTitulo(0));
  PrintAnswer("BOL_DadosUltimoTitulo", lib.DadosUltimoTitulo());

  /* The remittance file for the bank, then its first characters. */
  PrintAnswer("BOL_GerarRemessa", lib.GerarRemessa(1));
  PrintFileStart(outputDir, "remessa-bradesco.rem");

  /* The boletos, as a PDF file in the output folder. */
  PrintBoletos(outputDir);

  /* The bank's answer: the titles come back with their occurrences. */
  if (returnFile != NULL) {
    PrintAnswer("BOL_LerRetorno", lib.LerRetorno(returnFile));
    PrintAnswer("BOL_DadosTitulo(0)", lib.DadosTitulo(0));
    PrintAnswer("BOL_DadosTitulo(1)", lib.DadosTitulo(1));
  }

  dlclose(handle);
  return allOk ? 0 : 1;
}
