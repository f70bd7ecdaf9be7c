// Every layout, both families: writing a remittance leaves the titles, their payer and guarantor
// and the beneficiary exactly as the host gave them. A writer that stored a code of its own in
// the title would send it again in the next remittance, or in a file of the other family, where
// it means something else; whatever a record needs is worked out for that record alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>

#include "api/library.h"
#include "api/messagebox.h"
#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/remessa_apoio.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;

// Every observable value of the objects a writer reaches, one "name=value" per line.
class Retrato {
 public:
  // Dispatch is by static type at compile time: the exact type of the value picks the branch,
  // bools and other integers reach the final std::to_string, and a type none of the branches can
  // print fails to compile instead of being left out.
  template <class T>
  void operator()(const char* nome, const T& valor) {
    texto_ += nome;
    texto_ += '=';
    if constexpr (std::is_same_v<T, std::u16string>) texto_ += ToUtf8(valor);
    else if constexpr (std::is_same_v<T, Currency>) texto_ += std::to_string(valor.Raw());
    else if constexpr (std::is_enum_v<T>) texto_ += std::to_string(static_cast<long long>(valor));
    else if constexpr (std::is_floating_point_v<T>) {
      // std::to_string would print six decimals, so a change in the eighth would go unseen.
      // Seventeen significant digits are enough to tell any two doubles apart.
      std::ostringstream s;
      s.precision(17);
      s << valor;
      texto_ += s.str();
    } else texto_ += std::to_string(valor);
    texto_ += '\n';
  }
  // Being no template, this overload wins over the one above for a TStringList. Each item gets a
  // line under the same name, so an added, dropped or reordered item changes the text; an empty
  // list writes nothing.
  void operator()(const char* nome, const TStringList& lista) {
    for (int i = 0; i < lista.Count(); ++i) (*this)(nome, lista[i]);
  }
  const std::string& Texto() const { return texto_; }

 private:
  std::string texto_;
};

// Payer and guarantor share this code because they offer accessors of the same names. The lines
// don't say whose they are: position tells, since Titulo writes the "Sacado." or "Avalista." lines
// just before each call.
template <class Endereco>
void Pessoa(Retrato& r, const Endereco& p) {
  r("Pessoa", p.Pessoa());
  r("CNPJCPF", p.CNPJCPF());
  r("Logradouro", p.Logradouro());
  r("Numero", p.Numero());
  r("Complemento", p.Complemento());
  r("Bairro", p.Bairro());
  r("Cidade", p.Cidade());
  r("UF", p.UF());
  r("CEP", p.CEP());
  r("Email", p.Email());
  r("Fone", p.Fone());
}

// A property missing from this list can be changed by a writer without the test noticing, so one
// added to the beneficiary needs its line here. The same holds for Titulo and Pessoa.
void Cedente(Retrato& r, const TZuvoCedente& c) {
  r("CodigoTransmissao", c.CodigoTransmissao());
  r("Logradouro", c.Logradouro());
  r("Bairro", c.Bairro());
  r("NumeroRes", c.NumeroRes());
  r("CEP", c.CEP());
  r("Cidade", c.Cidade());
  r("CodigoCedente", c.CodigoCedente());
  r("Complemento", c.Complemento());
  r("Telefone", c.Telefone());
  r("NomeCedente", c.NomeCedente());
  r("FantasiaCedente", c.FantasiaCedente());
  r("Agencia", c.Agencia());
  r("AgenciaDigito", c.AgenciaDigito());
  r("Conta", c.Conta());
  r("ContaDigito", c.ContaDigito());
  r("Modalidade", c.Modalidade());
  r("Convenio", c.Convenio());
  r("TipoDocumento", c.TipoDocumento());
  r("ResponEmissao", c.ResponEmissao());
  r("CaracTitulo", c.CaracTitulo());
  r("CNPJCPF", c.CNPJCPF());
  r("TipoInscricao", c.TipoInscricao());
  r("UF", c.UF());
  r("TipoCarteira", c.TipoCarteira());
  r("DigitoVerificadorAgenciaConta", c.DigitoVerificadorAgenciaConta());
  r("IdentDistribuicao", c.IdentDistribuicao());
  r("Operacao", c.Operacao());
  r("PIX.TipoChave", c.PIX().TipoChave);
  r("PIX.Chave", c.PIX().Chave);
}

void Titulo(Retrato& r, TZuvoTitulo& t) {
  r("LocalPagamento", t.LocalPagamento());
  r("PercentualMulta", t.PercentualMulta());
  r("SeuNumero", t.SeuNumero());
  r("Vencimento", t.Vencimento());
  r("DataDocumento", t.DataDocumento());
  r("NumeroDocumento", t.NumeroDocumento());
  r("EspecieDoc", t.EspecieDoc());
  r("DataProcessamento", t.DataProcessamento());
  r("NossoNumero", t.NossoNumero());
  r("Carteira", t.Carteira());
  r("ValorDocumento", t.ValorDocumento());
  r("DataProtesto", t.DataProtesto());
  r("DataNegativacao", t.DataNegativacao());
  r("Parcela", t.Parcela());
  r("TotalParcelas", t.TotalParcelas());
  r("DiasDeProtesto", t.DiasDeProtesto());
  r("DiasDeNegativacao", t.DiasDeNegativacao());
  r("TipoDesconto", t.TipoDesconto());
  r("TipoDesconto2", t.TipoDesconto2());
  r("TipoDesconto3", t.TipoDesconto3());
  r("MultaValorFixo", t.MultaValorFixo());
  r("TipoDiasProtesto", t.TipoDiasProtesto());
  r("TipoDiasNegativacao", t.TipoDiasNegativacao());
  r("TipoImpressao", t.TipoImpressao());
  r("Aceite", t.Aceite());
  r("Verso", t.Verso());
  r("CarteiraEnvio", t.CarteiraEnvio());
  r("CodigoNegativacao", t.CodigoNegativacao());
  r("CodigoDesconto", t.CodigoDesconto());
  r("CodigoMoraJuros", t.CodigoMoraJuros());
  r("CodigoMulta", t.CodigoMulta());
  r("CaracTitulo", t.CaracTitulo());
  r("TipoPagamento", t.TipoPagamento());
  r("ValorDescontoAntDia", t.ValorDescontoAntDia());
  r("DataAbatimento", t.DataAbatimento());
  r("DataDesconto", t.DataDesconto());
  r("DataDesconto2", t.DataDesconto2());
  r("DataDesconto3", t.DataDesconto3());
  r("DataMoraJuros", t.DataMoraJuros());
  r("DataMulta", t.DataMulta());
  r("DataBaixa", t.DataBaixa());
  r("DataLimitePagto", t.DataLimitePagto());
  r("ValorAbatimento", t.ValorAbatimento());
  r("ValorDesconto", t.ValorDesconto());
  r("ValorDesconto2", t.ValorDesconto2());
  r("ValorDesconto3", t.ValorDesconto3());
  r("ValorMoraJuros", t.ValorMoraJuros());
  r("Instrucao1", t.Instrucao1());
  r("Instrucao2", t.Instrucao2());
  r("Instrucao3", t.Instrucao3());
  r("DataOcorrencia", t.DataOcorrencia());
  r("DataCredito", t.DataCredito());
  r("ValorDespesaCobranca", t.ValorDespesaCobranca());
  r("ValorIOF", t.ValorIOF());
  r("ValorOutrasDespesas", t.ValorOutrasDespesas());
  r("ValorOutrosCreditos", t.ValorOutrosCreditos());
  r("ValorRecebido", t.ValorRecebido());
  r("CodigoLiquidacao", t.CodigoLiquidacao());
  r("CodigoLiquidacaoDescricao", t.CodigoLiquidacaoDescricao());
  r("ValorPago", t.ValorPago());
  r("NossoNumeroCorrespondente", t.NossoNumeroCorrespondente());
  r("UsoBanco", t.UsoBanco());
  r("EspecieMod", t.EspecieMod());
  r("ArquivoLogoEmp", t.ArquivoLogoEmp());
  r("Competencia", t.Competencia());
  r("Referencia", t.Referencia());
  r("Versao", t.Versao());
  r("TextoLivre", t.TextoLivre());
  r("CodigoMora", t.CodigoMora());
  r("LinhaDigitada", t.LinhaDigitada());
  r("CodigoGeracao", t.CodigoGeracao());
  r("QtdePagamentoParcial", t.QtdePagamentoParcial());
  r("QtdeParcelas", t.QtdeParcelas());
  r("ValorMinPagamento", t.ValorMinPagamento());
  r("ValorMaxPagamento", t.ValorMaxPagamento());
  r("PercentualMinPagamento", t.PercentualMinPagamento());
  r("PercentualMaxPagamento", t.PercentualMaxPagamento());
  r("OrgaoNegativador", t.OrgaoNegativador());
  // Nested objects are flattened under a dotted prefix, which keeps them apart from the title's
  // own values in a failure message.
  r("Ocorrencia.Tipo", t.OcorrenciaOriginal().Tipo());
  r("Ocorrencia.CodigoRetorno", t.OcorrenciaOriginal().CodigoRetorno());
  r("Ocorrencia.ComplementoOutrosDados", t.OcorrenciaOriginal().ComplementoOutrosDados());
  r("Liquidacao.Banco", t.Liquidacao().Banco());
  r("Liquidacao.Agencia", t.Liquidacao().Agencia());
  r("Liquidacao.Origem", t.Liquidacao().Origem());
  r("Liquidacao.FormaPagto", t.Liquidacao().FormaPagto());
  // Reading through a const reference keeps the portrait away from any accessor overload that
  // hands out a modifiable list, the kind the cases below use to add messages.
  const TZuvoTitulo& lido = t;
  r("Mensagem", lido.Mensagem());
  r("Informativo", lido.Informativo());
  r("Instrucoes", lido.Instrucoes());
  r("Detalhamento", lido.Detalhamento());
  r("MotivoRejeicaoComando", lido.MotivoRejeicaoComando());
  r("DescricaoMotivoRejeicaoComando", lido.DescricaoMotivoRejeicaoComando());
  // Notes are written one after another in list order, without an index. One added or removed by a
  // writer shifts the lines after it and so breaks the equality.
  for (const auto& nfe : t.ListaDadosNFe()) {
    r("NFe.ChaveNFe", nfe->ChaveNFe());
    r("NFe.EmissaoNFe", nfe->EmissaoNFe());
    r("NFe.NumNFe", nfe->NumNFe());
    r("NFe.ValorNFe", nfe->ValorNFe());
  }
  const TZuvoSacado& s = t.Sacado();
  r("Sacado.NomeSacado", s.NomeSacado());
  r("Sacado.Mensagem", s.Mensagem());
  Pessoa(r, s);
  const TZuvoSacadoAvalista& a = s.SacadoAvalista();
  r("Avalista.NomeAvalista", a.NomeAvalista());
  r("Avalista.InscricaoNr", a.InscricaoNr());
  Pessoa(r, a);
}

// The order is fixed, beneficiary first and then the titles as listed, so two portraits of
// untouched objects are equal byte for byte. A title added to or dropped from the list shows as
// well.
std::string RetratoDe(TZuvoBoleto& boleto) {
  Retrato r;
  Cedente(r, boleto.Cedente());
  for (const auto& t : boleto.ListadeBoletos()) Titulo(r, *t);
  return r.Texto();
}

// The title of one case: a bare one, and others with what only some records carry.
struct Variante {
  // Printed when a comparison fails and also used as the end of the dump's file name, so it must
  // be unique among the cases and hold no slash.
  const char* nome;
  // Runs after TituloDeTeste has filled the title, so what it sets wins over the common values.
  // The title is already in the list, which lets a case reach the beneficiary through it.
  std::function<void(TZuvoTitulo&)> aplica;
};

// Each entry runs for every bank in both layouts and is applied to both titles of the remittance.
// With twelve entries, a bank that writes both layouts in full adds 24 to the count of written
// files.
const Variante kVariantes[] = {
    {"sem encargos", [](TZuvoTitulo&) {}},
    {"encargos",
     [](TZuvoTitulo& t) {
       // Amounts are in cents: 0.50 of interest, 5.00 of discount and 3.00 of rebate, beside a
       // fine of 2 percent. The dates all fall after the test's clock, 3 August 2026.
       t.SetValorMoraJuros(Currency::FromCents(50));
       t.SetDataMoraJuros(EncodeDate(2026, 9, 11));
       t.SetValorDesconto(Currency::FromCents(500));
       t.SetDataDesconto(EncodeDate(2026, 9, 5));
       t.SetPercentualMulta(2);
       t.SetDataMulta(EncodeDate(2026, 9, 11));
       t.SetValorAbatimento(Currency::FromCents(300));
     }},
    {"encargos sem datas",
     [](TZuvoTitulo& t) {
       // The same amounts with no date set by the case. A writer that filled in a missing date on
       // the title itself would change DataMoraJuros, DataDesconto or DataMulta in the second
       // portrait.
       t.SetValorMoraJuros(Currency::FromCents(50));
       t.SetValorDesconto(Currency::FromCents(500));
       t.SetPercentualMulta(2);
     }},
    {"protesto", [](TZuvoTitulo& t) { t.SetDataProtesto(EncodeDate(2026, 9, 20)); }},
    {"baixa", [](TZuvoTitulo& t) { t.SetDataBaixa(EncodeDate(2026, 10, 10)); }},
    {"mensagens, nota e avalista",
     [](TZuvoTitulo& t) {
       t.Mensagem().Add(u"Primeira linha");
       t.Mensagem().Add(u"Segunda linha");
       t.Mensagem().Add(u"Terceira linha");
       TZuvoDadosNFe& n = t.CriarNFeNaLista();
       n.SetNumNFe(u"123");
       n.SetValorNFe(Currency::FromCents(12345));
       n.SetEmissaoNFe(EncodeDate(2026, 8, 1));
       // Forty-four digits, the length of an NF-e access key.
       n.SetChaveNFe(u"12345678901234567890123456789012345678901234");
       TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
       a.SetPessoa(TZuvoPessoa::pJuridica);
       a.SetCNPJCPF(u"11.222.333/0001-81");
       a.SetNomeAvalista(u"Avalista Teste");
       a.SetLogradouro(u"Rua C");
       a.SetNumero(u"30");
       a.SetBairro(u"Centro");
       a.SetCidade(u"Curitiba");
       a.SetUF(u"PR");
       a.SetCEP(u"80000-000");
     }},
    {"multa em valor",
     [](TZuvoTitulo& t) {
       // The flag says a fixed amount while the code says a percentage. A writer that settled the
       // two by storing its choice in the title would show up in MultaValorFixo or CodigoMulta.
       t.SetMultaValorFixo(true);
       t.SetCodigoMulta(TZuvoCodigoMulta::cmPercentual);
       t.SetPercentualMulta(3.5);
       t.SetDataMulta(EncodeDate(2026, 9, 11));
     }},
    {"instruções do host com protesto",
     [](TZuvoTitulo& t) {
       t.SetInstrucao1(u"00");
       // The leading space is deliberate input: a writer that trimmed the instruction in place
       // would turn " 06" into "06", and the portraits would differ.
       t.SetInstrucao2(u" 06");
       t.SetDataProtesto(EncodeDate(2026, 9, 20));
     }},
    {"instrução com prazo próprio",
     [](TZuvoTitulo& t) {
       t.SetInstrucao1(u"88");
       t.SetInstrucao2(u"06");
       t.SetDataProtesto(EncodeDate(2026, 9, 20));
     }},
    {"alteração de prazo",
     [](TZuvoTitulo& t) {
       t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarPrazoLimiteRecebimento);
       t.SetInstrucao1(u"01");
     }},
    {"dígito da conta com o da agência e conta",
     [](TZuvoTitulo& t) { t.ZuvoBoleto()->Cedente().SetContaDigito(u"67"); }},
    {"espécie e pagador sem tipo",
     [](TZuvoTitulo& t) {
       t.SetEspecieDoc(u"NP");
       // The payer has no kind, only a formatted CPF. A record that needs the kind must get it
       // without storing it, or the payer's Pessoa line changes.
       t.Sacado().SetPessoa(TZuvoPessoa::pNenhum);
       t.Sacado().SetCNPJCPF(u"123.456.789-09");
     }},
};

// On a refusal escrita stays false and arquivo holds "!" and the message instead of the file's
// bytes. The portraits are filled either way.
struct Resultado {
  bool escrita;
  std::string antes, depois;
  std::string arquivo;
};

// A new TZuvoBoleto for each call keeps cases apart, including the one that alters the
// beneficiary's account digit.
Resultado Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, const Variante& variante) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(layout);
  teste::CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");

  // Two titles: a writer may keep what it learnt from the first when it writes the second.
  for (int n = 1; n <= 2; ++n) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    teste::TituloDeTeste(t, ajuste, IntToStr(n), u"11.222.333/0001-81");
    variante.aplica(t);
  }

  // Taken after the variants are applied, so the case's own settings are part of the "before" and
  // only what happens while writing can count as a difference.
  Resultado r{false, RetratoDe(boleto), {}, {}};
  try {
    std::ostringstream arquivo;
    boleto.GerarRemessaStream(1, arquivo);
    // Reached only when GerarRemessaStream returns, so a writer that throws halfway counts as a
    // refusal and its partial output is dropped.
    r.escrita = true;
    r.arquivo = arquivo.str();
  } catch (const Exception& e) {
    r.arquivo = "!" + ToUtf8(e.Message());
    // A refused remittance must leave everything as it was too.
  }
  r.depois = RetratoDe(boleto);
  return r;
}

// The lines where two portraits differ, both versions.
std::string Diferencas(const std::string& antes, const std::string& depois) {
  // Lines are paired by position, not by name. A changed value gives one pair, such as
  // "Instrucao1=" -> "Instrucao1=06", but an inserted line makes the following ones differ too.
  std::istringstream a(antes), d(depois);
  std::string la, ld, texto;
  while (true) {
    const bool temA = static_cast<bool>(std::getline(a, la));
    const bool temD = static_cast<bool>(std::getline(d, ld));
    if (!temA && !temD) return texto;
    // Once one text has ended its line reads as empty, so comparing the flags as well catches an
    // empty line facing no line at all.
    if (la != ld || temA != temD) texto += " \"" + la + "\" -> \"" + ld + "\"";
  }
}

TEST(EscritorDeixaTituloIntacto, TodosOsLeiautesEFamilias) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  // Refusals leave objects unchanged easily, so written files are counted apart. The final minimum
  // of 450 equals more than 37 bank and layout pairs writing all twelve cases.
  int escritas = 0;
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1;
       i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    for (TZuvoLayoutRemessa layout : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      for (const Variante& v : kVariantes) {
        const Resultado r = Remessa(banco, layout, v);
        // Comparing with == inside EXPECT_TRUE keeps both full portraits out of the message;
        // Diferencas prints just the lines that changed. A failure doesn't stop the loop, so one
        // run names all the offending layouts.
        EXPECT_TRUE(r.antes == r.depois) << ToUtf8(EnumName(banco))
                                         << (layout == TZuvoLayoutRemessa::c400 ? " CNAB400 " : " CNAB240 ")
                                         << v.nome << (r.escrita ? "" : " (recusada)") << ":"
                                         << Diferencas(r.antes, r.depois);
        if (r.escrita) ++escritas;
        // Setting TAVRO_DUMP to an existing folder keeps each result for inspection. Refused cases
        // are dumped too, as their "!" message; the folder isn't created here.
        if (const char* dump = std::getenv("TAVRO_DUMP")) {
          std::ofstream(std::string(dump) + "/" + ToUtf8(EnumName(banco)) +
                        (layout == TZuvoLayoutRemessa::c400 ? "_400_" : "_240_") + v.nome, std::ios::binary)
              << r.arquivo;
        }
      }
    }
  }
  // Most layouts write these titles; the comparison is not made over refusals alone.
  EXPECT_GT(escritas, 450) << escritas;
}

// Through the exports, as a host drives them: the same titles written twice give the same file. A
// writer that stored a code in the title would send it back in the second file, where it stands
// for another kind, interest code or instruction.
TEST(EscritorDeixaTituloIntacto, PelosExportsASegundaRemessaRepeteAPrimeira) {
  // The clock must stand still: the two files come from separate calls, and a time of writing in
  // either would make them differ with no fault in the titles.
  ScopedClock relogio(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0));
  TFormatSettings fs = BrazilianFormatSettings();
  // The titles' dates go in as text such as "10/04/2024", so day, month and separator are fixed
  // here rather than left to the default settings.
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  ScopedFormatSettings regional(fs);
  const MessageSink anterior = SetMessageSink([](const std::u16string&) {});
  Host::Beneficiario cedente;
  cedente.CodigoCedente = "1234567";
  cedente.Convenio = "1234567";
  cedente.Modalidade = "1";
  Host::Titulo comProtesto;
  comProtesto.Carteira = "1";
  comProtesto.NossoNumero = "123";
  comProtesto.Vencimento = "10/04/2024";
  comProtesto.DataDocumento = "15/03/2024";
  comProtesto.DataProcessamento = "15/03/2024";
  comProtesto.DataMoraJuros = "11/04/2024";
  comProtesto.ValorMoraJuros = 5000;
  comProtesto.DataDesconto = "05/04/2024";
  comProtesto.DataMulta = "11/04/2024";
  comProtesto.DataProtesto = "20/04/2024";
  // The second title differs in what a writer could carry over from the first: its kind is "NP",
  // it has no interest, and its protest date is 30/12/1899, day zero of a TDateTime, meaning none.
  Host::Titulo semProtesto = comProtesto;
  semProtesto.NossoNumero = "124";
  semProtesto.EspecieDoc = "NP";
  semProtesto.DataProtesto = "30/12/1899";
  semProtesto.ValorMoraJuros = 0;

  int comparadas = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      // The exports work on one component shared by the process, so the list and the bank are
      // reset before each layout and family.
      api::BOL_LimparBoletos();
      DefineBancoDireto("cobNenhum");
      Initialize().Boleto->Banco().SetTipoCobranca(tipo);
      if (DefineCedenteDireto(cedente) != u"OK") continue;
      // No export sets the operation, which some layouts carry in the barcode and refuse without.
      Initialize().Boleto->Cedente().SetOperacao(u"1234567");
      DiretorioTemporario dir;
      Host::Opcoes o;
      o.DirArqRemessa = dir.Caminho();
      o.LayoutRemessa = familia;
      // A layout that holds its bank's list of wallets takes the first of it.
      comProtesto.Carteira = semProtesto.Carteira = CarteiraDe(tipo);
      if (DefineBoletoDireto(o) != u"OK" || NovoTituloDireto(comProtesto) != u"OK" ||
          NovoTituloDireto(semProtesto) != u"OK")
        continue;
      std::string arquivos[2];
      // Titles are not defined again between the two rounds: the second remittance starts from
      // whatever the first left in them.
      for (std::string& arquivo : arquivos) {
        // A refusal in the first round leaves both strings empty and the pair is skipped below. A
        // refusal in the second leaves only the second empty, and the comparison fails.
        if (Resposta(api::BOL_GerarRemessa(1)) != u"OK") break;
        const std::vector<std::string> nomes = dir.Entradas();
        ASSERT_EQ(nomes.size(), 1u);
        arquivo = LeBytes(dir.U(nomes[0]));
        // Removed so that the second round again finds exactly one file in the folder, its own.
        std::filesystem::remove(dir.Caminho() + "/" + nomes[0]);
      }
      if (arquivos[0].empty()) continue;
      ++comparadas;
      EXPECT_EQ(arquivos[0], arquivos[1]) << ToUtf8(EnumName(tipo)) << " " << familia;
    }
  }
  api::BOL_LimparBoletos();
  DefineBancoDireto("cobNenhum");
  Initialize().Boleto->Cedente().SetOperacao({});
  SetMessageSink(anterior);
  // A bank adds at most two comparisons, so passing 40 takes at least 21 banks that write; without
  // this, skipping them all would pass.
  EXPECT_GT(comparadas, 40);
}

}  // namespace
}  // namespace tavro
