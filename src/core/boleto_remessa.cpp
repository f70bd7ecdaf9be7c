// The remittance driver: checks, directory and file name, records in the order of the family,
// character normalisation and the one atomic write of the file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/caracteres_registro.h"
#include "core/checartitulo.h"
#include "core/dadoscedente.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "core/remessa_regras.h"
#include "util/clock.h"
#include "util/files.h"
#include "util/stringlist.h"
#include "util/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro {

namespace {

// Whether the text holds a line break (CR or LF).
bool TemQuebra(std::u16string_view texto) {
  for (const char16_t c : texto)
    if (c == u'\r' || c == u'\n') return true;
  return false;
}

#if defined(__SSE2__)
// What the bytes of a narrowed line tell of its units.
struct Estreitada {
  bool controle;  // a byte below 0x20: a control character, or a unit from U+8000 up
  bool alto;      // a byte from 0x7F up: DEL, or a unit from U+0080 to U+7FFF
  bool zero;      // a byte 0: U+0000, or a unit from U+8000 up
};

// The units of a line of at least 16 into one byte each at `destino`, 16 a turn, the last 16
// overlapping the ones before: a unit up to 0xFF as itself, one above as 0xFF, and one from U+8000
// up, negative to the vector instructions, as 0.
Estreitada Estreita16(const char16_t* origem, size_t n, char* destino) {
  __m128i menores = _mm_set1_epi8(-1);
  __m128i maiores = _mm_setzero_si128();
  const auto bloco = [&](size_t k) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + k));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + k + 8));
    const __m128i bytes = _mm_packus_epi16(a, b);
    menores = _mm_min_epu8(menores, bytes);
    maiores = _mm_max_epu8(maiores, bytes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + k), bytes);
  };
  // Two turns a loop, sparing most of the loop's own counting over a record's 25.
#pragma GCC unroll 2
  for (size_t k = 0; k + 16 < n; k += 16) bloco(k);
  bloco(n - 16);
  const __m128i espaco = _mm_set1_epi8(0x20);
  const int semControle = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(menores, espaco), menores));
  const __m128i del = _mm_set1_epi8(0x7F);
  return {semControle != 0xFFFF, _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(maiores, del), maiores)) != 0,
          _mm_movemask_epi8(_mm_cmpeq_epi8(menores, _mm_setzero_si128())) != 0};
}
#endif

// A character the code page lacks at `posicao` (0-based) of the file's line `registro`: refused, as
// "?" the bank would read another text. The title checks name the field of every text of a title
// that a record carries (core/caracteres_registro.h); this names the record and column of any other
// (a text of the beneficiary's given through the facade, say).
[[noreturn]] [[gnu::noinline]] void ForaDoCodigoDePagina(std::u16string_view linha, size_t posicao, int registro) {
  const char16_t c = linha[posicao];
  const bool par = c >= 0xD800 && c <= 0xDBFF && posicao + 1 < linha.size() && linha[posicao + 1] >= 0xDC00 &&
                   linha[posicao + 1] <= 0xDFFF;
  const char32_t codigo = par ? 0x10000 + ((char32_t{c} - 0xD800) << 10) + (linha[posicao + 1] - 0xDC00) : c;
  char hexa[16];
  std::snprintf(hexa, sizeof hexa, "%04X", static_cast<unsigned>(codigo));
  throw Exception(Format(u"Registro %d da remessa, posição %d: o caractere U+%s não cabe no arquivo de remessa, "
                         u"que é gravado em Windows-1252",
                         {int64_t{registro}, static_cast<int64_t>(posicao + 1), FromUtf8(hexa)}));
}

// A line narrowed into `destino` a unit a byte, the byte of every unit up to U+00FF its own: the
// units the code page does not hold so made right, a control character a blank (DEL, C1's, the
// code page's undefined bytes, which the host's text brings as those), a unit from U+0100 up the
// code page's byte, or refused. Eight units are looked at a turn, and a turn of plain ones (nearly
// every one of a record with an accented name) is passed over.
void CorrigeLinha(std::u16string_view linha, char* destino, int registro) {
  const char16_t* origem = linha.data();
  const size_t n = linha.size();
  const auto corrige = [&](size_t i) {
    const char16_t c = origem[i];
    unsigned char b;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
      destino[i] = ' ';
    else if (UnidadeParaAnsi(c, b))
      destino[i] = static_cast<char>(b);
    else
      ForaDoCodigoDePagina(linha, i, registro);
  };
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 8 <= n; i += 8) {
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + i));
    // Up to U+001F; U+007F to U+009F; from U+0100 up.
    const __m128i controle = _mm_cmpeq_epi16(_mm_subs_epu16(u, _mm_set1_epi16(0x1F)), zero);
    const __m128i c1 =
        _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(u, _mm_set1_epi16(0x7F)), _mm_set1_epi16(0x20)), zero);
    const __m128i latin1 = _mm_cmpeq_epi16(_mm_subs_epu16(u, _mm_set1_epi16(0xFF)), zero);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(controle, c1), _mm_andnot_si128(latin1, _mm_set1_epi16(-1)))) == 0)
      continue;
    for (size_t k = i; k < i + 8; ++k) corrige(k);
  }
#endif
  for (; i < n; ++i) corrige(i);
}

// Appends `linha`, the file's line `registro`, as one line in the ANSI code page followed by CR LF
// after the `usados` bytes of `saida`, and answers true; a text that holds a line break is left for
// the caller to split (false, `usados` as it was). `saida` is kept longer than what it holds, so
// that a line is written into room already there instead of room filled with zeros first; it grows
// where a line does not fit. A line is narrowed a vector at a time; one that is not plain ASCII is
// then made right (CorrigeLinha): a control character in a free text goes as a blank, as the
// title's data and its boleto show it (no bank reads them), and a character the code page lacks is
// refused.
bool GravaLinha(std::string& saida, size_t& usados, std::u16string_view linha, int registro) {
  const size_t n = linha.size();
  const size_t inicio = usados;
  if (saida.size() < inicio + n + 2) saida.resize(std::max(2 * saida.size(), inicio + n + 2));
  char* destino = saida.data() + inicio;
  destino[n] = '\r';
  destino[n + 1] = '\n';
  const char16_t* origem = linha.data();
  // Whether the line may hold a break (a control character), and whether it is plain ASCII.
  bool controle, ascii;
#if defined(__SSE2__)
  if (n >= 16) {
    // A record, nearly always plain ASCII without a control character: narrowed and found so
    // sixteen units a turn, each packed into a byte by the vector instructions' own saturation.
    // Its bytes differ from a plain cut only for units beyond ASCII, which the code page's
    // conversion below writes again; a unit from U+8000 up packs into 0, as U+0000 does, so a line
    // with a 0 is looked at again unit by unit for such a unit.
    const Estreitada e = Estreita16(origem, n, destino);
    controle = e.controle;
    ascii = !e.alto && (!e.zero || std::none_of(origem, origem + n, [](char16_t c) { return c >= 0x7F; }));
  } else
#endif
  {
    // Narrowed and found so in one pass without branches. Read as signed, a unit from U+8000 up
    // counts as small too; only a text with such a unit or a control character is looked at for
    // a break unit by unit.
    char16_t todos = 0;
    int16_t menor = INT16_MAX;
    for (size_t k = 0; k < n; ++k) {
      const char16_t c = origem[k];
      todos |= c;
      const auto v = static_cast<int16_t>(c);
      menor = v < menor ? v : menor;
      destino[k] = static_cast<char>(c);
    }
    controle = menor < 0x20;
    ascii = todos < 0x80 && std::find(origem, origem + n, char16_t{0x7F}) == origem + n;
  }
  if (controle && TemQuebra(linha)) return false;
  usados = inicio + n + 2;
  if (ascii && !controle) return true;
  CorrigeLinha(linha, destino, registro);
  return true;
}

// The lines of an entry, the first of them the file's line `registro`, refused as GravaLinha
// refuses the first character the code page lacks.
[[gnu::noinline]] void ConfereCodigoDePagina(std::u16string_view entrada, int registro) {
  size_t inicio = 0;
  for (size_t i = 0; i < entrada.size(); ++i) {
    const char16_t c = entrada[i];
    unsigned char b;
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < entrada.size() && entrada[i + 1] == u'\n') ++i;
      ++registro;
      inicio = i + 1;
    } else if (c > 0xFF && !UnidadeParaAnsi(c, b)) {
      ForaDoCodigoDePagina(entrada.substr(inicio), i - inicio, registro);
    }
  }
}

// Every entry of the list becomes one or more lines: an entry may hold several records joined
// by CR LF (CNAB 240 headers, trailers and segments), a lone CR or LF breaks a line too, and an
// empty entry stays an empty line. Each line is encoded and followed by CR LF, the last one too.
// The encoded text is handed to `despejar` whenever it passes a block, and at the end: neither the
// records nor the file's bytes are ever held whole.
class Codificador {
 public:
  Codificador(bool tiraAcentos, std::function<void(std::string_view)> despejar)
      : fTiraAcentos(tiraAcentos), fDespejar(std::move(despejar)) {
    fBloco.reserve(kBloco + 2048);
  }

  // Encodes the entry and releases its memory.
  void Entrada(std::u16string& entrada) {
    // Accents go unit by unit and CR and LF stay as they are: the entry is changed where it is,
    // once it is known to hold no character the code page lacks, which would go as "?".
    if (fTiraAcentos) {
      ConfereCodigoDePagina(entrada, fRegistros + 1);
      TiraAcentosNoLugar(entrada);
    }
    const std::u16string_view texto = entrada;
    if (GravaLinha(fBloco, fUsados, texto, fRegistros + 1)) {
      ++fRegistros;
    } else {
      size_t inicio = 0;
      for (size_t i = 0;; ++i) {
        if (i == texto.size()) {
          GravaLinha(fBloco, fUsados, texto.substr(inicio), ++fRegistros);
          break;
        }
        const char16_t c = texto[i];
        if (c != u'\r' && c != u'\n') continue;
        GravaLinha(fBloco, fUsados, texto.substr(inicio, i - inicio), ++fRegistros);
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
      }
    }
    std::u16string().swap(entrada);
    if (fUsados >= kBloco) Despeja();
  }

  // Hands over every line of the list but the last `manter`.
  void Escoar(TStringList& linhas, int manter) {
    linhas.ReleaseLines(manter, [this](std::u16string& entrada) { Entrada(entrada); });
  }

  void Fim() {
    if (fUsados > 0) fDespejar(std::string_view(fBloco.data(), fUsados));
    fUsados = 0;
  }

 private:
  static constexpr size_t kBloco = 1 << 17;
  bool fTiraAcentos;
  // The lines encoded so far.
  int fRegistros = 0;
  // The lines written so far, in whole blocks: the bytes past the last one open the next. Written
  // so, every write of the file starts at an offset the block's size divides, and the system can
  // keep the file in pages of that size instead of 4 KB each: on ext4, 40 MB written in blocks of
  // 128 KB took 7 ms to write and 30 ms to sync; in blocks of a line more, or a few bytes off the
  // boundary, 13 ms and 43 ms.
  void Despeja() {
    const size_t inteiros = fUsados / kBloco * kBloco;
    fDespejar(std::string_view(fBloco.data(), inteiros));
    std::memmove(fBloco.data(), fBloco.data() + inteiros, fUsados - inteiros);
    fUsados -= inteiros;
  }

  std::function<void(std::string_view)> fDespejar;
  // The encoded lines in its first `fUsados` bytes.
  std::string fBloco;
  size_t fUsados = 0;
};

// A title's invoices the family's records have no room for are refused, never left out of a file
// the remittance says OK to.
void ConfereNotasFiscais(const TZuvoBancoClass& ALayout, const TZuvoTitulo& titulo, TZuvoLayoutRemessa familia) {
  const int notas = titulo.ListaDadosNFe().Count();
  const int cabem = ALayout.NotasFiscaisNoRegistro(titulo, familia);
  if (notas <= cabem) return;
  if (cabem == 0) RecusaSemCampo(ALayout.Nome(), u"a nota fiscal");
  const std::u16string quantas = cabem == 1 ? std::u16string(u"uma nota fiscal") : IntToStr(cabem) + u" notas fiscais";
  throw Exception(Format(u"O %s recebe %s por título no arquivo de remessa, e o título tem %d: o registro não tem "
                         u"campo para as outras",
                         {ALayout.Nome(), quantas, notas}));
}

// The records of the remittance, in the order of its family, encoded as they are made. The list
// the layout writes into keeps only the last record between titles: its count goes on (sequence
// numbers, trailer totals) and a trailer can still read the record before it.
void Registros(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa, Codificador& saida) {
  // Every two-digit year of every record is checked against the window of one day, the day the
  // file is dated, instead of asking the clock again for each date.
  const JanelaDeAnosFixa hoje;
  // A remittance that stopped half-way must not hand its counts to the trailers of the next one.
  ALayout.SetQtdRegsLote(0);
  ALayout.SetQtdRegsCobranca(0);
  ALayout.SetVlrRegsCobranca(Currency());
  ALayout.SetRegsEntrada(0, Currency());

  const TListadeBoletos& titulos = ABoleto.ListadeBoletos();
  TStringList linhas;
  if (ABoleto.LayoutRemessa() == TZuvoLayoutRemessa::c240) {
    linhas.Add(ALayout.GerarRegistroHeader240(NumeroRemessa));
    int quantidade = 0, entradas = 0;
    Currency total, totalEntradas;
    for (const auto& titulo : titulos) {
      ConfereNotasFiscais(ALayout, *titulo, TZuvoLayoutRemessa::c240);
      const TextosCompostosNoRegistro compostos(*titulo);
      linhas.Add(ALayout.GerarRegistroTransacao240(*titulo));
      titulo->DescartaPartesVazias();
      saida.Escoar(linhas, 1);
      ++quantidade;
      total += titulo->ValorDocumento();
      if (titulo->OcorrenciaOriginal().Tipo() == TZuvoTipoOcorrencia::toRemessaRegistrar) {
        ++entradas;
        totalEntradas += titulo->ValorDocumento();
      }
    }
    // The batch trailer counts the titles written and their total, whoever writes it: a layout
    // left to fill them itself wrote zeros beside the titles it had just written. A manual that
    // counts only the titles entering the bank has the registrations apart.
    ALayout.SetQtdRegsCobranca(quantidade);
    ALayout.SetVlrRegsCobranca(total);
    ALayout.SetRegsEntrada(entradas, totalEntradas);
    linhas.Add(ALayout.GerarRegistroTrailler240(linhas));
  } else {
    ALayout.GerarRegistroHeader400(NumeroRemessa, linhas);
    int entradas = 0;
    Currency totalEntradas;
    for (const auto& titulo : titulos) {
      ConfereNotasFiscais(ALayout, *titulo, TZuvoLayoutRemessa::c400);
      const TextosCompostosNoRegistro compostos(*titulo);
      ALayout.GerarRegistroTransacao400(*titulo, linhas);
      titulo->DescartaPartesVazias();
      saida.Escoar(linhas, 1);
      if (titulo->OcorrenciaOriginal().Tipo() == TZuvoTipoOcorrencia::toRemessaRegistrar) {
        ++entradas;
        totalEntradas += titulo->ValorDocumento();
      }
    }
    // For the trailers whose manual counts only the titles entering the bank.
    ALayout.SetRegsEntrada(entradas, totalEntradas);
    ALayout.GerarRegistroTrailler400(linhas);
  }
  // The bank registers the title for the boleto it prints: what the barcode carries of the
  // beneficiary and the records took in forms of their own, or not at all, is refused as the
  // barcode refuses it. Asked once the records are made, so that their own refusals, which name
  // the columns, come first, and before the file is kept. What the boleto needs of the
  // beneficiary (what its barcode carries, the check digits its bank gives, its document) gets the
  // print's answer in every family.
  ALayout.EhObrigatorioDadosCodigoBarras();
  ChecarDadosCedenteImpressos(ABoleto);
  saida.Escoar(linhas, 0);
  saida.Fim();
}

}  // namespace

void ChecarEncargosNoRegistro(const TZuvoTitulo& titulo) {
  const bool negativacao = titulo.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNegativar ||
                           titulo.DataNegativacao() > 0 || titulo.DiasDeNegativacao() > 0;
  const bool encargos = titulo.PercentualMulta() != 0 || titulo.ValorMoraJuros() > Currency() ||
                        titulo.ValorDesconto() > Currency() || titulo.ValorDesconto2() > Currency() ||
                        titulo.ValorDesconto3() > Currency() || titulo.ValorDescontoAntDia() > Currency() ||
                        titulo.ValorAbatimento() > Currency() || titulo.DataProtesto() > 0 ||
                        titulo.DiasDeProtesto() > 0 || negativacao;
  if (!encargos) return;
  try {
    EnsaiaRegistro(titulo);
  } catch (const EEncargoRecusado&) {
    throw;
  } catch (const Exception&) {
    // What else the record refuses is the remittance's to tell, with the beneficiary's data and
    // the family's own checks before it.
  }
}

void EnsaiaRegistro(const TZuvoTitulo& titulo) {
  TZuvoBoleto* const boleto = titulo.ZuvoBoleto();
  // A title read from a return carries what the bank reports, not charges to send it.
  if (boleto == nullptr || titulo.OcorrenciaOriginal().Tipo() > TZuvoTipoOcorrencia::toRemessaHibrido) return;
  TZuvoBancoClass& layout = boleto->Banco().BancoClass();
  // The record is made and thrown away: the counts of the batch being written stay as they were.
  const int lote = layout.QtdRegsLote(), cobranca = layout.QtdRegsCobranca();
  const Currency valor = layout.VlrRegsCobranca();
  const int entradas = layout.QtdRegsEntrada();
  const Currency valorEntradas = layout.VlrRegsEntrada();
  const auto restaura = [&] {
    layout.SetQtdRegsLote(lote);
    layout.SetQtdRegsCobranca(cobranca);
    layout.SetVlrRegsCobranca(valor);
    layout.SetRegsEntrada(entradas, valorEntradas);
  };
  // A writer reads the title and never writes back into it.
  TZuvoTitulo& t = const_cast<TZuvoTitulo&>(titulo);
  try {
    if (boleto->LayoutRemessa() == TZuvoLayoutRemessa::c240) {
      layout.GerarRegistroTransacao240(t);
    } else {
      TStringList linhas;
      layout.GerarRegistroTransacao400(t, linhas);
    }
  } catch (...) {
    restaura();
    throw;
  }
  restaura();
}

std::string MontarRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  std::string bytes;
  Codificador saida(ABoleto.RemoveAcentosArqRemessa(), [&](std::string_view bloco) { bytes += bloco; });
  Registros(ABoleto, ALayout, NumeroRemessa, saida);
  return bytes;
}

namespace {

// The checks of every remittance: titles to write and the beneficiary data the bank needs.
void ChecarRemessa(TZuvoBoleto& ABoleto) {
  if (ABoleto.ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
  // The layout's required beneficiary data, and what its records carry besides.
  ChecarDadosCedenteRemessa(ABoleto, ABoleto.LayoutRemessa());
  // The bank registers the title for the boleto it prints: what the door refuses (a due date its
  // barcode cannot carry, dates that contradict it, amounts, the payer) is refused in the file
  // too, whichever family, for a C++ host's titles as for the exports'. Likewise a wallet: the
  // barcode and every family give it one answer.
  // An instruction the bank has no code for, or without the datum it changes, is refused before
  // any record is made: written with another's code (the registration's, above all), the bank
  // would do something else than the host asked and the remittance would answer OK. Named before
  // the title's charges, which ChecarTitulo has the record refuse: the instruction is the host's
  // first mistake, as BOL_NovoTitulo names it.
  // A registration, as nearly every title is, needs no asking; an instruction BOL_NovoTitulo (or the
  // remittance before) found sound is not asked again while the title, the settings (the family
  // among them) and the day are the ones it was found sound under.
  const TZuvoBancoClass& layout = ABoleto.Banco().BancoClass();
  const TZuvoLayoutRemessa familia = ABoleto.LayoutRemessa();
  const uint64_t serial = ABoleto.SerialConferencia();
  const TDateTime hoje = Date();
  const auto registro = [](const TZuvoTitulo& t) {
    return t.OcorrenciaOriginal().Tipo() == TZuvoTipoOcorrencia::toRemessaRegistrar;
  };
  for (const auto& titulo : ABoleto.ListadeBoletos())
    if (!registro(*titulo) && !(titulo->InstrucaoConferida() && TituloConferidoNoDia(*titulo, serial, hoje)))
      layout.ValidarInstrucaoRemessa(*titulo, familia);
  // ChecarTitulo asks the layout's own wallet rules too.
  for (const auto& titulo : ABoleto.ListadeBoletos()) {
    ChecarTituloNoDia(*titulo, serial, hoje);
    if (!registro(*titulo)) titulo->SetInstrucaoConferida();
  }
}

// The file name of the remittance, for a remittance whose checks passed.
std::u16string NomeRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  // This bank names its files after the remittance number: the host's name does not apply.
  if (ALayout.Numero() == 77) {
    ABoleto.SetNumeroArquivo(NumeroRemessa);
    ABoleto.SetNomeArqRemessa({});
  }
  return !ABoleto.NomeArqRemessa().empty() ? ABoleto.DirArqRemessa() + u"/" + ABoleto.NomeArqRemessa()
                                           : ALayout.CalcularNomeArquivoRemessa();
}

}  // namespace

std::u16string GerarArquivoRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa) {
  ChecarRemessa(ABoleto);

  const std::u16string dir = ABoleto.DirArqRemessa();
  // No folder named is the host's omission, not a folder that cannot be made: said so, naming
  // the argument that names it.
  if (dir.empty())
    throw Exception(ZuvoStr(u"Diretório do arquivo de remessa (pDirArqRemessa de BOL_Boleto) não informado"));
  if (!DirectoryExists(dir)) {
    ForceDirectories(dir);
    if (!DirectoryExists(dir))
      throw Exception(ZuvoStr(u"Diretório inválido:\r\n" + dir));
  }

  // Checked above: the titles' checks are not run a second time for the name.
  const std::u16string nome = NomeRemessa(ABoleto, ALayout, NumeroRemessa);
  if (nome.empty()) {
    // The records first, so that a layout's own refusal is the error reported.
    Codificador descarte(false, [](std::string_view) {});
    Registros(ABoleto, ALayout, NumeroRemessa, descarte);
    // Answering success for a file that was never written would lose the whole remittance.
    throw Exception(ZuvoStr(u"Nome do arquivo de remessa não definido: a remessa não foi gravada"));
  }
  // The records go to the temporary file as they are made; a writer's failure removes it, so a
  // failed remittance leaves no file and an existing one stays as it was.
  SavePartsToFile(nome, [&](const FilePartWriter& gravar) {
    Codificador saida(ABoleto.RemoveAcentosArqRemessa(), gravar);
    Registros(ABoleto, ALayout, NumeroRemessa, saida);
  });
  return nome;
}

std::u16string GerarStreamRemessa(TZuvoBoleto& ABoleto, TZuvoBancoClass& ALayout, int NumeroRemessa,
                                  std::ostream& AStream) {
  ChecarRemessa(ABoleto);
  const std::u16string nome = NomeRemessa(ABoleto, ALayout, NumeroRemessa);
  const std::string bytes = MontarRemessa(ABoleto, ALayout, NumeroRemessa);
  AStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  AStream.flush();
  // The host would otherwise send the bank a truncated remittance believing it whole.
  if (!AStream) throw Exception(ZuvoStr(u"Falha ao gravar a remessa no stream"));
  return nome;
}

std::u16string TZuvoBoleto::GerarRemessa(int NumeroRemessa) {
  return GerarArquivoRemessa(*this, fBanco->BancoClass(), NumeroRemessa);
}

std::u16string TZuvoBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& AStream) {
  return GerarStreamRemessa(*this, fBanco->BancoClass(), NumeroRemessa, AStream);
}

}  // namespace tavro
