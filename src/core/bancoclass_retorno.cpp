// Default return readers of the base layout (FEBRABAN CNAB 400 and CNAB 240 shapes), their
// field rules and the check of the file's beneficiary against the component's.
//
// Every byte of a return file is untrusted: fields are cut only through the record readers, which
// answer what is there (possibly nothing) and never read past a line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "core/respostas_lembradas.h"
#include "core/titulo.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using namespace std::string_view_literals;

namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// Describes a motive code read from a CNAB 400 detail. The text form comes first; layouts whose
// tables are keyed by number override only the integer form, so a numeric code that the text
// form leaves without description is asked of the integer form too.
std::u16string DescreveMotivoNasTabelas(TZuvoBancoClass& banco, TZuvoTipoOcorrencia tipo, const std::u16string& codigo) {
  std::u16string descricao = banco.CodMotivoRejeicaoToDescricaoTexto(tipo, codigo);
  int64_t numero;
  if (descricao.empty() && TryStrToInt64(codigo, numero) && numero >= INT32_MIN && numero <= INT32_MAX)
    descricao = banco.CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero));
  return descricao;
}

// A reason's question: the layout asked (its own serial, for a layout that is not the component's
// own), the kind and the code, of the one or two units a detail gives it, with its length.
struct PerguntaMotivo {
  uint64_t layout = 0;
  TZuvoTipoOcorrencia tipo{};
  uint64_t codigo = 0;
  bool operator==(const PerguntaMotivo&) const = default;
};

// Every detail of a file asks for the few reasons its bank sends: the tables are read once each.
// The answer is valid until the next reason is described.
const std::u16string& DescreveMotivo(TZuvoBancoClass& banco, TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  thread_local RespostasLembradas<PerguntaMotivo, 32> respostas;
  uint64_t chave = codigo.size();
  for (const char16_t c : codigo) chave = chave << 16 | c;
  const size_t indice = static_cast<size_t>(tipo) * 31 + static_cast<size_t>(chave ^ chave >> 16);
  return respostas.Resposta(banco.ZuvoBoleto().SerialConferencia(), PerguntaMotivo{banco.Serial(), tipo, chave}, indice,
                            [&] { return DescreveMotivoNasTabelas(banco, tipo, std::u16string(codigo)); });
}

// The code of `N` digits from column `ini` of a text, as nearly every code is written, read where
// it lies; false where the text holds anything else there (or ends before), for the general number
// reader to take.
template <size_t N>
bool CodigoDeDigitos(std::u16string_view texto, int ini, int& valor) {
  if (ini < 1 || texto.size() < static_cast<size_t>(ini - 1) + N) return false;
  unsigned numero = 0;
  bool digitos = true;
  for (size_t i = 0; i < N; ++i) {
    const auto digito = static_cast<unsigned>(texto[static_cast<size_t>(ini - 1) + i]) - u'0';
    digitos &= digito <= 9;
    numero = numero * 10 + digito;
  }
  valor = static_cast<int>(numero);
  return digitos;
}

// A code of two digits, as nearly every occurrence and reason code is; false for any other code.
bool DoisDigitos(std::u16string_view codigo, int& valor) {
  return codigo.size() == 2 && CodigoDeDigitos<2>(codigo, 1, valor);
}

// The kind the layout's table reads for an occurrence code of a return record.
TZuvoTipoOcorrencia TipoDoCodigoRetorno(TZuvoBancoClass& banco, std::u16string_view CodOcorrencia) {
  int64_t codigo = 0;
  bool numero = true;
  if (int doisDigitos; DoisDigitos(CodOcorrencia, doisDigitos)) {
    codigo = doisDigitos;
  } else {
    // The number reader drops the blanks around the code itself.
    numero = TryStrToInt64(CodOcorrencia, codigo) && codigo >= 0 && codigo <= INT32_MAX;
  }
  TZuvoTipoOcorrencia tipo =
      numero ? banco.CodOcorrenciaToTipo(static_cast<int>(codigo)) : TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
  // A code the table reads as no occurrence at all is one it does not know.
  if (tipo == TZuvoTipoOcorrencia::toTipoOcorrenciaNenhum) tipo = TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
  return tipo;
}

// Whether a reason's code reads as zero.
bool MotivoZero(std::u16string_view codigo) {
  if (int valor; DoisDigitos(codigo, valor)) return valor == 0;
  int64_t numero;
  return TryStrToInt64(codigo, numero) && numero == 0;
}

// The first reason of the details of one file that give none, as their titles share it: nearly
// every detail of a file gives none, and of one or two occurrence kinds. Kept with the question it
// answers, the layout asked, its configuration and the kind (none: "Sem Motivo").
struct MotivosDoArquivo {
  uint64_t serial = 0, layout = 0;
  std::optional<TZuvoTipoOcorrencia> tipo;
  TZuvoTitulo::TMotivoComum motivo;
};

// The bank's code for the occurrence kind of the details of one file, as their occurrences are
// compared with it: a file gives a few kinds, detail after detail. Kept with the configuration and
// the kind it answers.
struct OcorrenciaDoArquivo {
  uint64_t serial = 0;
  std::optional<TZuvoTipoOcorrencia> tipo;
  std::u16string codigoDoTipo;
};

// What the details of one file ask alike, kept while the file is read.
struct DoArquivo {
  MotivosDoArquivo motivos;
  OcorrenciaDoArquivo ocorrencia;
};

// DefineOcorrenciaRetorno of a detail of a file, with the kind's code kept for the file. The
// configuration serial, where it is asked, is left in `serial` for the detail's reasons.
void DefineOcorrencia(TZuvoBancoClass& banco, TZuvoTitulo& titulo, std::u16string_view codigo,
                      OcorrenciaDoArquivo& doArquivo, uint64_t& serial) {
  const TZuvoTipoOcorrencia tipo = TipoDoCodigoRetorno(banco, codigo);
  TZuvoOcorrencia& ocorrencia = titulo.OcorrenciaOriginal();
  // A code compared with none (blank, or of a kind the table does not know) asks the tables nothing.
  const auto branco = [](char16_t c) { return c <= u' '; };
  if (tipo == TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias ||
      ((codigo.empty() || branco(codigo.front())) && std::all_of(codigo.begin(), codigo.end(), branco))) {
    ocorrencia.SetTipoRetorno(tipo, codigo);
    return;
  }
  serial = banco.ZuvoBoleto().SerialConferencia();
  if (doArquivo.serial != serial || doArquivo.tipo != tipo)
    doArquivo = {serial, tipo, std::u16string(ocorrencia.CodigoDoTipo(tipo))};
  ocorrencia.SetTipoRetorno(tipo, codigo, doArquivo.codigoDoTipo);
}

// The reasons of a CNAB 400 detail, after its occurrence kind is set; `serial` is the
// configuration serial where the occurrence asked it already (0 otherwise).
void LerMotivos400(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha, int64_t ocorrencia,
                   MotivosDoArquivo* doArquivo = nullptr, uint64_t serial = 0) {
  if (ocorrencia == 19) {
    // Protest answer: accepted or disregarded.
    const std::u16string resposta = LerCampo(linha, 295, 295);
    titulo.AcrescentaMotivo(resposta, resposta == u"A" ? u"A - Aceito" : u"D - Desprezado");
    return;
  }
  // For these occurrences the first reason is meaningful even when it is zero.
  const bool primeiroSempre = ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10 ||
                              ocorrencia == 15 || ocorrencia == 17;
  const TZuvoTipoOcorrencia tipo = titulo.OcorrenciaOriginal().Tipo();
  // Five reasons of zeros, as most details give them, leave only the first to tell. Compared as
  // bytes: the units' own comparison walks them one at a time.
  static constexpr std::u16string_view kSemMotivos = u"0000000000";
  if (linha.size() >= 318 + kSemMotivos.size() &&
      std::memcmp(linha.data() + 318, kSemMotivos.data(), 2 * kSemMotivos.size()) == 0) {
    if (doArquivo == nullptr) {
      if (primeiroSempre) titulo.AcrescentaMotivo(u"00"sv, DescreveMotivo(banco, tipo, u"00"sv));
      else titulo.AcrescentaMotivo(u"00"sv, u"Sem Motivo"sv);
      return;
    }
    if (serial == 0) serial = banco.ZuvoBoleto().SerialConferencia();
    const uint64_t layout = banco.Serial();
    const std::optional<TZuvoTipoOcorrencia> pergunta = primeiroSempre ? std::optional(tipo) : std::nullopt;
    if (doArquivo->serial != serial || doArquivo->layout != layout || doArquivo->tipo != pergunta) {
      const std::u16string_view descricao = primeiroSempre ? DescreveMotivo(banco, tipo, u"00"sv) : u"Sem Motivo"sv;
      *doArquivo = {serial, layout, pergunta, TZuvoTitulo::MotivoComum(u"00"sv, descricao)};
    }
    // A title that has a reason already, or a reason the titles cannot share, is told as any other.
    if (!titulo.AcrescentaMotivo(doArquivo->motivo)) LerMotivos400(banco, titulo, linha, ocorrencia);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    // Read where it lies: only a reason the tables are asked for the first time becomes a text.
    const size_t ini = 319 + 2 * static_cast<size_t>(i);
    std::u16string_view codigo = ini <= linha.size() ? std::u16string_view(linha).substr(ini - 1, 2) : u""sv;
    // Blanks, like a line that ends before the reasons, mean "no reason".
    if (std::all_of(codigo.begin(), codigo.end(), [](char16_t c) { return c <= u' '; })) codigo = u"00"sv;
    // A code that is not a number (letters) is a reason, never "zero".
    const bool zero = MotivoZero(codigo);
    if (i == 0 && !primeiroSempre && zero) {
      titulo.AcrescentaMotivo(u"00", u"Sem Motivo");
    } else if (i == 0 || !zero) {
      titulo.AcrescentaMotivo(codigo, DescreveMotivo(banco, tipo, codigo));
    }
  }
}

// With `aparaDocumento` the document number is written as the driver leaves it, without the blanks
// of its column: written once instead of twice.
void LerDetalhe400(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha,
                   bool aparaDocumento = false, DoArquivo* doArquivo = nullptr) {
  const LeitorDaLinha l(linha);
  // The texts of the detail, cut in one call: the line is noted once for all of them.
  static constexpr std::array<int, 2> kTextos[] = {{38, 62}, {117, 126}, {109, 110}, {169, 172}};
  std::u16string_view textos[std::size(kTextos)];
  l.Campos(kTextos, textos);
  titulo.SetSeuNumero(textos[0]);
  titulo.SetNumeroDocumento(aparaDocumento ? TrimView(textos[1]) : textos[1]);

  // A code, not an amount: one with letters is the bank's own and is kept as read. Two digits, as
  // nearly every code, are its number as they stand; any other code is read as a number may be.
  const std::u16string_view codigoOcorrencia = textos[2];
  int doisDigitos;
  const int64_t ocorrencia =
      DoisDigitos(codigoOcorrencia, doisDigitos) ? doisDigitos : l.Inteiro(109, 110, 0);
  uint64_t serial = 0;
  if (doArquivo != nullptr) DefineOcorrencia(banco, titulo, codigoOcorrencia, doArquivo->ocorrencia, serial);
  else banco.DefineOcorrenciaRetorno(titulo, codigoOcorrencia);
  LerMotivos400(banco, titulo, linha, ocorrencia, doArquivo != nullptr ? &doArquivo->motivos : nullptr, serial);

  // The dates and amounts of a detail are read at once where all of them are digits, as nearly
  // every detail writes them; where any is not, each is read where its failure comes in turn.
  static constexpr int kDatas[] = {111, 147, 296};
  TDateTime datas[std::size(kDatas)];
  const bool datasLidas = l.DatasDdmmyy(kDatas, datas);
  // Dates of zeros, blanks or no date at all leave the new title without one.
  const TDateTime ocorrida = datasLidas ? datas[0] : l.Data(111, 116, u"ddmmyy"sv);
  if (const TDateTime data = datasLidas ? datas[1] : l.Data(147, 152, u"ddmmyy"sv); data != 0)
    titulo.SetVencimento(data);

  // The amounts read in one call, in the order a failure names the first of them; the two
  // expenses last, after the nosso número.
  static constexpr std::array<int, 2> kValores[] = {{153, 165}, {215, 227}, {228, 240}, {241, 253}, {267, 279},
                                                   {280, 292}, {254, 266}, {176, 188}, {189, 201}};
  Currency valores[std::size(kValores)];
  const bool valoresLidos = l.ValoresDeDigitos(kValores, valores);
  if (!valoresLidos) l.Valores(std::span(kValores).first(7), valores);
  titulo.SetValorDocumento(valores[0]);
  titulo.SetValorAbatimento(valores[2]);
  titulo.SetValorDesconto(valores[3]);
  titulo.SetValorMoraJuros(valores[4]);
  titulo.DefineRetorno([&](TZuvoRetornoDados& r) {
    if (ocorrida != 0) r.DataOcorrencia = ocorrida;
    r.ValorIOF = valores[1];
    r.ValorOutrosCreditos = valores[5];
    r.ValorRecebido = valores[6];
    r.ValorPago = valores[6];
  });

  // The wallet first: the maximum size of the nosso número may depend on it.
  if (const int coluna = banco.DefinePosicaoCarteiraRetorno(); coluna > 0)
    titulo.SetCarteira(l.CampoTamanho(coluna, 3));
  std::u16string nossoNumero = banco.DefineNossoNumeroRetorno(linha);
  titulo.SetNossoNumeroLido(nossoNumero);

  const Currency despesaCobranca = valoresLidos ? valores[7] : l.Valor(176, 188);
  const Currency outrasDespesas = valoresLidos ? valores[8] : l.Valor(189, 201);
  // The paying bank's number, three digits in nearly every detail; anything else is read as a
  // number may be, -1 where it is none.
  int bancoLiquidacao;
  if (!CodigoDeDigitos<3>(linha, 166, bancoLiquidacao)) bancoLiquidacao = static_cast<int>(l.Inteiro(166, 168, -1));
  titulo.Liquidacao().SetAgencia(textos[3]);
  titulo.Liquidacao().SetOrigem(u"");
  const TDateTime creditada = datasLidas ? datas[2] : l.Data(296, 301, u"ddmmyy"sv);
  titulo.DefineRetorno([&](TZuvoRetornoDados& r) {
    r.ValorDespesaCobranca = despesaCobranca;
    r.ValorOutrasDespesas = outrasDespesas;
    r.BancoLiquidacao = bancoLiquidacao;
    if (creditada != 0) r.DataCredito = creditada;
  });
}

// A date of a CNAB 240 record that reads "00/00/0000" (or in the record's own columns, all
// zeros) means "no date" and leaves the title's date as it is.
constexpr std::u16string_view kDataZerada = u"00/00/0000";

void LerSegmentoT(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha) {
  titulo.SetSeuNumero(banco.DefineSeuNumeroRetorno(linha));
  titulo.SetNumeroDocumento(banco.DefineNumeroDocumentoRetorno(linha));
  if (const int coluna = banco.DefinePosicaoCarteiraRetorno(); coluna > 0)
    titulo.SetCarteira(LerCampoTamanhoNaLinha(linha, coluna, banco.TamanhoCarteira()));

  // A blank code tells nothing and leaves the characteristic as it is, as an unknown digit does;
  // only a code that is there and is not a number stops the reading.
  switch (LerInteiro(linha, 58, 58)) {
    case 1: titulo.SetCaracTitulo(TZuvoCaracTitulo::tcSimples); break;
    case 2: titulo.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada); break;
    case 3: titulo.SetCaracTitulo(TZuvoCaracTitulo::tcCaucionada); break;
    case 4: titulo.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada); break;
    case 5: titulo.SetCaracTitulo(TZuvoCaracTitulo::tcVendor); break;
    default: break;
  }

  if (LerCampo(linha, 74, 81) != u"00000000") {
    const TDateTime vencimento = LerData(linha, 74, 81, u"ddmmyyyy"sv);
    if (vencimento != 0) titulo.SetVencimento(vencimento);
  }
  titulo.SetValorDocumento(LerValor(linha, 82, 96));
  titulo.SetNossoNumero(banco.DefineNossoNumeroRetorno(linha));
  titulo.SetValorDespesaCobranca(LerValor(linha, 199, 213));

  banco.DefineOcorrenciaRetorno(titulo, LerCampo(linha, 16, 17));
  banco.DefineRejeicaoComplementoRetorno(linha, titulo);
}

void LerSegmentoU(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha) {
  titulo.SetValorIOF(LerValor(linha, 63, 77));
  titulo.SetValorAbatimento(LerValor(linha, 48, 62));
  titulo.SetValorDesconto(LerValor(linha, 33, 47));
  titulo.SetValorMoraJuros(LerValor(linha, 18, 32));
  titulo.SetValorOutrosCreditos(LerValor(linha, 123, 137));
  titulo.SetValorOutrasDespesas(LerValor(linha, 108, 122));
  titulo.SetValorRecebido(LerValor(linha, 78, 92));

  const std::u16string dataOcorrencia = banco.DefineDataOcorrencia(linha);
  if (dataOcorrencia != kDataZerada) {
    TDateTime data;
    try {
      data = LerData(dataOcorrencia, 1, static_cast<int>(kDataZerada.size()), u"dd/mm/yyyy"sv);
    } catch (const ECampoRetorno&) {
      // The date was put together from the line: its failure names the line's columns, not the
      // positions of the text put together.
      std::u16string digitos = dataOcorrencia;
      std::erase(digitos, u'/');
      LeituraRetorno::FalhaTexto(digitos, u"'%s' is not a valid date");
    }
    titulo.SetDataOcorrencia(data);
  }
  if (LerCampo(linha, 146, 153) != u"00000000") titulo.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"sv));
}

}  // namespace

// --- Readers ---------------------------------------------------------------------------------

void TZuvoBancoClass::LerCabecalhoRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string codigoEmpresa = Trim(LerCampo(cabecalho, 27, 46));
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));
  // A file number that is not a number tells none: it is no payment and no title's key.
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));

  // The beneficiary's agency, account and document travel in every detail; the first one tells
  // them. A file without details (a day without movement, header and trailer only) tells none:
  // nothing is compared with the beneficiary's nor taken from the file but the header's.
  std::optional<std::u16string> primeiro;
  for (int i = 1; i < ARetorno.Count() && !primeiro; ++i)
    if (std::u16string l = ARetorno[i]; l.starts_with(u'1')) primeiro = std::move(l);

  if (LerInteiro(cabecalho, 95, 100, 0) > 0) boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  if (LerInteiro(cabecalho, 380, 385) > 0) boleto.SetDataCreditoLanc(LerData(cabecalho, 380, 385, u"ddmmyy"));

  std::u16string agencia, conta, digitoConta, documento;
  std::optional<TZuvoPessoa> pessoa;
  if (primeiro) {
    const int tamanhoConta = DefineTamanhoContaRemessa();
    agencia = Trim(LerCampoTamanho(*primeiro, 26, fpAOwner->TamanhoAgencia()));
    conta = Trim(LerCampoTamanho(*primeiro, 30, tamanhoConta));
    digitoConta = LerCampoTamanho(*primeiro, 30 + tamanhoConta, 1);
    pessoa = PessoaDaInscricaoRetorno(LerCampo(*primeiro, 2, 3));
    if (pessoa) documento = *pessoa == TZuvoPessoa::pFisica ? LerCampo(*primeiro, 7, 17) : LerCampo(*primeiro, 4, 17);
    ValidarDadosRetorno(agencia, conta, {}, false);
  }

  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente && !MesmoCodigoRetorno(codigoEmpresa, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido"));

  // Only when the host asked for the file's beneficiary: unasked, even the person kind would
  // change what the next remittance says of the beneficiary. Changed on a copy and replaced whole
  // in one step; the person kind first, since it tells how the document is checked. A kind of
  // inscription other than CPF or CNPJ (PIS/PASEP, none, other) leaves both as they are.
  if (leCedente) {
    TZuvoCedente cedente = Cedente();
    if (pessoa) {
      cedente.SetTipoInscricao(*pessoa);
      DefineCNPJCPFCedenteRetorno(cedente, documento);
    }
    cedente.SetCodigoCedente(codigoEmpresa);
    cedente.SetNomeCedente(nomeCedente);
    if (primeiro) {
      DefineAgenciaSemDigitoRetorno(cedente, agencia);
      cedente.SetConta(conta);
      cedente.SetContaDigito(digitoConta);
    }
    Cedente() = cedente;
  }
}

bool TZuvoBancoClass::MesmoCodigoRetorno(std::u16string_view DoArquivo, std::u16string_view DoCedente) {
  return RemoveZerosEsquerda(TrimView(DoArquivo)) == RemoveZerosEsquerda(TrimView(DoCedente));
}

void TZuvoBancoClass::DefineAgenciaSemDigitoRetorno(TZuvoCedente& Cedente, const std::u16string& Agencia) const {
  const bool mesma = MesmoCodigoRetorno(Cedente.Agencia(), Agencia);
  if (!mesma || Trim(Cedente.AgenciaDigito()).empty()) Cedente.SetAgenciaDigito(DigitoAgenciaDoBanco(Agencia));
  Cedente.SetAgencia(Agencia);
}

std::u16string TZuvoBancoClass::DigitoAgenciaDoBanco(std::u16string_view) const { return {}; }

std::optional<TZuvoPessoa> TZuvoBancoClass::PessoaDaInscricaoRetorno(std::u16string_view Codigo) {
  int64_t codigo;
  if (!TryStrToInt64(Trim(std::u16string(Codigo)), codigo)) return std::nullopt;
  if (codigo == 1 || codigo == 11) return TZuvoPessoa::pFisica;
  if (codigo == 2 || codigo == 14) return TZuvoPessoa::pJuridica;
  return std::nullopt;
}

void TZuvoBancoClass::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  LerCabecalhoRetorno400(ARetorno);
  boleto.ListadeBoletos().Clear();

  // Nothing here reads a title's document number after its detail (the optional records' readers
  // neither), so where the driver trims it anyway it is written trimmed at once.
  const bool aparaDocumento = LeituraRetorno::NumerosDocumentoAparados();
  DoArquivo doArquivo;
  TZuvoTitulo* titulo = nullptr;
  std::u16string linha;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    ARetorno.Linha(i, linha);
    if (linha.empty()) continue;
    if (linha[0] == u'1') {
      titulo = &boleto.CriarTituloNaLista();
      LerDetalhe400(*this, *titulo, linha, aparaDocumento, &doArquivo);
    } else if (linha[0] == u'4' && titulo != nullptr) {
      // An optional record (PIX data): one that cannot be read leaves its title without that
      // data, and the payments after it are still read.
      try {
        LerRetorno400Transacao4(*titulo, linha);
      } catch (const Exception&) {
      }
    }
  }
}

void TZuvoBancoClass::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 73, 102));
  const std::u16string documento = DefinerCnpjCPFRetorno240(cabecalho);
  const std::u16string convenio = Trim(LerCampo(cabecalho, 33, 52));

  ValidarDadosRetorno({}, {}, documento, false);

  if (boleto.LeCedenteRetorno()) {
    const std::u16string codigoBeneficiario = Trim(DefineCodBeneficiarioHeader());
    // Changed on a copy and replaced whole: a failing document leaves the beneficiary as it was.
    // The person kind comes first, since it tells whether the document is checked as CPF or CNPJ.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(LerInteiro(cabecalho, 18, 18, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(nomeCedente);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetConvenio(convenio);
    cedente.SetAgencia(Trim(LerCampo(cabecalho, 53, 57)));
    cedente.SetAgenciaDigito(Trim(LerCampo(cabecalho, 58, 58)));
    if (!codigoBeneficiario.empty()) {
      cedente.SetCodigoCedente(Trim(LerCampo(cabecalho, 59, 72)));
    } else {
      cedente.SetConta(Trim(LerCampo(cabecalho, 59, 70)));
      cedente.SetContaDigito(Trim(LerCampo(cabecalho, 71, 71)));
    }
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();

  // A segment T opens a title; the segment U after it completes it. Segments before the first T
  // have no title to fill and are skipped. Other segments are optional records (PIX, e-mail)
  // that this reader does not know: read as a U they would overwrite the amounts the U gave
  // (the amount received among them) with columns of another meaning, so they are skipped.
  TZuvoTitulo* titulo = nullptr;
  std::u16string linha;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    ARetorno.Linha(i, linha);
    if (LerCampo(linha, 8, 8) == u"3") {
      const std::u16string segmento = LerCampo(linha, 14, 14);
      if (segmento == u"T") {
        titulo = &boleto.CriarTituloNaLista();
        LerSegmentoT(*this, *titulo, linha);
      } else if (segmento == u"U" && titulo != nullptr) {
        LerSegmentoURetorno240(*titulo, linha);
      }
    }
  }
}

void TZuvoBancoClass::LerRetorno400Transacao4(TZuvoTitulo&, const std::u16string&) {}

void TZuvoBancoClass::LerSegmentoURetorno240(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  LerSegmentoU(*this, Titulo, ALinha);
}

void TZuvoBancoClass::LerDetalheRetorno400(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  LerDetalhe400(*this, Titulo, ALinha);
}

void TZuvoBancoClass::LerMotivosRetorno400(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  LerMotivos400(*this, Titulo, ALinha, LerInteiro(ALinha, 109, 110, 0));
}

void TZuvoBancoClass::DefineOcorrenciaRetorno(TZuvoTitulo& Titulo, std::u16string_view CodOcorrencia) {
  Titulo.OcorrenciaOriginal().SetTipoRetorno(TipoDoCodigoRetorno(*this, CodOcorrencia), CodOcorrencia);
}

void TZuvoBancoClass::DefineCNPJCPFCedenteRetorno(TZuvoCedente& Cedente, const std::u16string& Documento) {
  // A bank's file is not where a beneficiary's document is corrected: one that fails validation
  // (anonymised copies, a bank's placeholder), or blanks and zeros that name no one, leave the
  // beneficiary's document as it is, and with it the person kind that tells how it is read; the
  // payments of the file are still read.
  const std::u16string limpo = DocumentoLimpo(Documento);
  bool aceito = limpo.find_first_not_of(u'0') != std::u16string::npos;
  if (aceito) {
    try {
      Cedente.SetCNPJCPF(Documento);
    } catch (const Exception&) {
      aceito = false;
    }
  }
  if (!aceito && &Cedente != &this->Cedente()) Cedente.SetTipoInscricao(this->Cedente().TipoInscricao());
}

// --- Field rules -----------------------------------------------------------------------------

std::u16string TZuvoBancoClass::DefineNossoNumeroRetorno(const std::u16string& Retorno) {
  const int tamanho =
      ZuvoBoleto().LerNossoNumeroCompleto() ? fpTamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
  return LerCampoTamanho(Retorno, DefinePosicaoNossoNumeroRetorno(), tamanho);
}

int TZuvoBancoClass::DefineTamanhoContaRemessa() { return fpAOwner->TamanhoConta(); }

int TZuvoBancoClass::DefineTamanhoAgenciaRemessa() { return fpAOwner->TamanhoAgencia(); }

int TZuvoBancoClass::DefinePosicaoNossoNumeroRetorno() { return ZuvoBoleto().LayoutRemessa() == c240 ? 46 : 71; }

int TZuvoBancoClass::DefineTamanhoNossoNumeroRetorno() { return fpTamanhoMaximoNossoNum; }

int TZuvoBancoClass::DefinePosicaoCarteiraRetorno() { return ZuvoBoleto().LayoutRemessa() == c240 ? 39 : 22; }

std::u16string TZuvoBancoClass::DefineDataOcorrencia(const std::u16string& ALinha) {
  return LerCampo(ALinha, 138, 139) + u"/" + LerCampo(ALinha, 140, 141) + u"/" + LerCampo(ALinha, 142, 145);
}

std::u16string TZuvoBancoClass::DefineSeuNumeroRetorno(const std::u16string& ALinha) {
  return LerCampo(ALinha, 106, 130);
}

std::u16string TZuvoBancoClass::DefinerCnpjCPFRetorno240(const std::u16string& ALinha) {
  return DocumentoLimpo(LerCampo(ALinha, 19, 32));
}

std::u16string TZuvoBancoClass::DefineNumeroDocumentoRetorno(const std::u16string& ALinha) {
  return LerCampoTamanho(ALinha, 59, fpTamanhoNumeroDocumento);
}

void TZuvoBancoClass::DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) {
  const TZuvoTipoOcorrencia tipo = Titulo.OcorrenciaOriginal().Tipo();
  for (int ini = 214; ini <= 222; ini += 2) {
    const std::u16string codigo = LerCampo(ALinha, ini, ini + 1);
    const std::u16string aparado = Trim(codigo);
    if (aparado.empty() || aparado == u"00") continue;
    Titulo.AcrescentaMotivo(
        codigo, fpAOwner->CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
  }
}

// --- Beneficiary check -----------------------------------------------------------------------

bool TZuvoBancoClass::ValidarDadosRetorno(const std::u16string& AAgencia, const std::u16string& AContaCedente,
                                          const std::u16string& ACNPJCPF, bool AValidaCodCedente) {
  // With LeCedenteRetorno the file's data replace the beneficiary's, so nothing is compared.
  if (ZuvoBoleto().LeCedenteRetorno()) return true;
  const TZuvoCedente& cedente = Cedente();

  // A CPF zero-filled to a CNPJ's width is the same CPF.
  if (!ACNPJCPF.empty() && !MesmoDocumento(ACNPJCPF, cedente.CNPJCPF()))
    throw Exception(ZuvoStr(Format(u"CNPJ\\CPF: %s do arquivo não corresponde aos dados do Cedente!", {ACNPJCPF})));

  if (!AContaCedente.empty()) {
    const bool agenciaDifere =
        StrToInt64Def(AAgencia, 0) != StrToInt64Def(OnlyNumber(cedente.Agencia()), 0);
    bool contaDifere;
    if (AValidaCodCedente) {
      contaDifere = StrToInt64Def(AContaCedente, 0) != StrToInt64Def(OnlyNumber(cedente.CodigoCedente()), 0);
    } else {
      // The file may carry fewer digits than the beneficiary's account: compare its rightmost ones.
      // Where it carries as many or more, its padding zeros are no difference: compare the values
      // (an account entered under a bank of narrower accounts keeps that width).
      const std::u16string digitos = OnlyNumber(cedente.Conta());
      if (AContaCedente.size() >= digitos.size())
        contaDifere = StrToInt64Def(AContaCedente, -1) != StrToInt64Def(digitos, 0);
      else
        contaDifere = AContaCedente != digitos.substr(digitos.size() - AContaCedente.size());
    }
    if (agenciaDifere || contaDifere)
      throw Exception(ZuvoStr(Format(u"Agencia: %s \\ Conta: %s do arquivo não correspondem aos dados do Cedente!",
                                     {AAgencia, AContaCedente})));
  }
  return true;
}

}  // namespace tavro
