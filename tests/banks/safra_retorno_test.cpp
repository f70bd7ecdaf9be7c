// Safra and Safra-Bradesco return files, typed column by column from the bank's tables with a
// distinct value in every field, read through the component's return driver into titles.

#include <string>
#include <vector>

#include "banks/safra_cenario.h"

namespace tavro::teste_safra {
namespace {

using enum TZuvoTipoOcorrencia;
using V = std::vector<std::u16string>;

// Assembles Safra return files in memory as fixed-width lines and compares the titles and
// beneficiary data read from them with the literals typed in. Builders place text at one-based
// columns; a test hands the lines to Ler, or to a bank reader directly in some refusal checks,
// then looks at the titles through Lido and at the beneficiary through Cedente. One boleto
// component serves the whole test, so where a test reads several files, later checks rest on what
// earlier reads left. SetLeCedenteRetorno comes before the read: it decides whether the file's
// beneficiary replaces the host's or must match it.
class SafraRetorno : public CenarioSafra {
 protected:
  // The name is part of the expected results: the refusal of another bank's file quotes it at the
  // start of its message.
  SafraRetorno() { boleto.SetNomeArqRetorno(u"retorno.ret"); }
};

// --- Safra CNAB 240 ---------------------------------------------------------------------------

std::u16string Header240(const char16_t* banco = u"422", const char16_t* documento = u"11222333000181") {
  // Adjacent literals are neighbouring fields of one run. From column 53 come agency 04321
  // (53-57), its digit 9 (58), the account in twelve places (59-70) and its digit 6 (71). Column
  // 143 is followed by the file date as DDMMYYYY in 144-151.
  return Linha(240)
      .Em(1, banco).Em(4, u"0000" u"0").Em(18, u"2").Em(19, documento).Em(33, u"000004321")
      .Em(53, u"04321" u"9" u"000087654321" u"6").Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2" u"20032024")
      .Em(158, u"000042");
}

std::u16string SegmentoT(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero,
                         const char16_t* motivos = u"") {
  // The wallet is column 58 alone and the document number starts at 59. The due date fills 74-81
  // and the amount 82-96, fifteen digits with the last two as cents. Reasons start at 214 in
  // pairs, so a caller must keep blank pairs as two spaces.
  return Linha(240)
      .Em(1, u"4220001" u"3").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"T").Em(16, ocorrencia)
      .Em(38, nossoNumero).Em(58, u"2" u"DOC-1").Em(74, u"10042024" u"000000000123456").Em(106, u"SEU-1")
      .Em(199, u"000000000000250").Em(214, motivos);
}

std::u16string SegmentoU(int seq) {
  // Eight amounts of fifteen digits run from column 18 to 137, then two dates from 138 and 146.
  // Each amount is different, so a reader that takes a neighbouring field fails on exactly one
  // expectation instead of passing by chance.
  return Linha(240)
      .Em(1, u"4220001" u"3").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"U")
      .Em(18, u"000000000000010" u"000000000000020" u"000000000000030" u"000000000000040" u"000000000123556"
              u"000000000123000" u"000000000000050" u"000000000000060" u"12042024" u"13042024");
}

TEST_F(SafraRetorno, Cnab240SegmentosTEU) {
  // The header's agency and account are not those the fixture starts with, so this has to be on
  // before Ler for the beneficiary checks at the end to find the file's values.
  boleto.SetLeCedenteRetorno(true);
  // Five detail segments give three titles: each T opens one, and a U fills the title of the T
  // before it. The U with sequence 3 belongs to nosso número 000000123; the other two titles have
  // no U.
  Ler({Header240(), Linha(240).Em(1, u"4220001" u"1"),
       // A segment before any T belongs to no title.
       SegmentoU(1), SegmentoT(2, u"06", u"000000123"), SegmentoU(3),
       SegmentoT(4, u"03", u"000000124", u"29  00"),
       // No trailer: the last detail is read all the same.
       SegmentoT(5, u"98", u"000000125")});

  // Fatal on purpose: with fewer titles, the indexed Lido calls below would ask for titles that
  // were not read.
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.NumeroArquivo(), 42);

  const TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.NossoNumero(), u"000000123");
  EXPECT_EQ(pago.Carteira(), u"2");
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1");
  // The host's own number comes back as the full 25-column field, trailing blanks kept, while the
  // document number above is trimmed to DOC-1.
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(10));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(20));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(40));
  // What the payer paid, both; 93-107 (1230,00) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123556));
  // The net 1230,00 would show here as 123000 cents. The CNAB 400 reader differs: it fills the
  // received amount from the net field.
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123556));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(50));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_TRUE(pago.MotivoRejeicaoComando().Text().empty());

  // Reasons of a refusal: every pair that is not blank, "00" included.
  const TZuvoTitulo& recusado = Lido(1);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // Traced on "29  00": the first pair gives 29, the blank pair is skipped without ending the
  // scan, and the third gives 00. The descriptions are then looked up and printed with three
  // digits, 029 and 000.
  EXPECT_EQ(Lista(recusado.MotivoRejeicaoComando()), (V{u"29", u"00"}));
  EXPECT_EQ(Lista(recusado.DescricaoMotivoRejeicaoComando()),
            (V{u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE", u"000 - Outros Motivos"}));
  // No U follows this T, so the amount stays zero; the first title's 1235,56 must not carry over.
  EXPECT_EQ(recusado.ValorRecebido(), Currency());

  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"98-Outras Ocorrências");

  // The beneficiary takes the file's data.
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  // Zeros are treated field by field: 000004321 becomes 4321 and the twelve-place account becomes
  // 87654321, but the agency keeps its leading zero.
  EXPECT_EQ(Cedente().Convenio(), u"4321");
  EXPECT_EQ(Cedente().Agencia(), u"04321");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"9");
  EXPECT_EQ(Cedente().Conta(), u"87654321");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");
}

TEST_F(SafraRetorno, Cnab240DeOutroBancoOuBeneficiario) {
  Familia(TZuvoLayoutRemessa::c240);
  // Put in the list before any read and held by reference, so that finding this same object at
  // index 0 afterwards proves the refused files neither emptied nor rebuilt the list.
  TZuvoTitulo& guardado = Titulo();
  TStringList outro = ListaDe({Header240(u"237"), SegmentoT(1, u"06", u"000000123")});
  EXPECT_EQ(Falha([&] { Safra().LerRetorno240(outro); }), u"retorno.retnão é um arquivo de retorno do Banco Safra");
  // The bank is right here, so the read gets past that check and is refused on the document alone.
  // LeCedenteRetorno is left off, which makes the reader compare the beneficiary instead of
  // replacing it.
  TStringList alheio = ListaDe({Header240(u"422", u"11444777000161"), SegmentoT(1, u"06", u"000000123")});
  EXPECT_EQ(Falha([&] { Safra().LerRetorno240(alheio); }),
            u"CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!");
  // Neither file touched the titles the host has not yet sent, nor the beneficiary.
  EXPECT_EQ(boleto.ListadeBoletos().IndexOf(&guardado), 0);
  // Both headers carry agency 04321, so the fixture's 01234 shows that nothing was copied before
  // the refusal.
  EXPECT_EQ(Cedente().Agencia(), u"01234");
}

// --- Safra CNAB 400 ---------------------------------------------------------------------------

std::u16string Header400(const char16_t* banco = u"422", const char16_t* empresa = u"01234012345678") {
  // The company code at column 27 is agency, account and account digit run together: 01234,
  // 01234567 and 8 make 01234012345678. It has to agree with the beneficiary unless the
  // beneficiary is read from the file.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA").Em(27, empresa).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(80, u"BANCO SAFRA").Em(95, u"200324").Em(392, u"042" u"000001");
}

std::u16string Detalhe400(const char16_t* inscricao, const char16_t* agenciaConta, const char16_t* motivo,
                          const char16_t* ocorrencia, const char16_t* nossoNumero, int seq) {
  // Dates have six digits here and amounts thirteen, against eight and fifteen in CNAB 240. The
  // document in 4-17 is an eleven-digit CPF padded with zeros on the left, and the agency and
  // account from column 18 repeat what the header's company code holds.
  return Linha(400)
      .Em(1, u"1").Em(2, inscricao).Em(4, u"00012345678909").Em(18, agenciaConta).Em(38, u"SEU-1")
      .Em(63, nossoNumero).Em(105, motivo).Em(108, u"2").Em(109, ocorrencia).Em(111, u"120424" u"DOC-1")
      .Em(147, u"100424" u"0000000123456").Em(174, u"NP" u"0000000000250" u"0000000000050")
      .Em(215, u"0000000000040" u"0000000000030" u"0000000000020" u"0000000123000" u"0000000000010"
               u"0000000000060")
      .Em(296, u"130424").Em(395, PadLeft(IntToStr(seq), 6, u'0'));
}

TEST_F(SafraRetorno, Cnab400Detalhes) {
  // The three details vary only in occurrence and reason: a settlement with reason 001, a refusal
  // with 029 and a refusal with blanks. Together they show that the occurrence decides whether the
  // reason columns count.
  Ler({Header400(), Detalhe400(u"02", u"01234" u"01234567" u"8", u"001", u"06", u"000000123", 2),
       Detalhe400(u"02", u"01234" u"01234567" u"8", u"029", u"03", u"000000124", 3),
       Detalhe400(u"02", u"01234" u"01234567" u"8", u"   ", u"03", u"000000125", 4),
       Linha(400).Em(1, u"9").Em(395, u"000005")});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.NumeroArquivo(), 42);

  const TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(pago.NossoNumero(), u"000000123");
  EXPECT_EQ(pago.Carteira(), u"2");
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.EspecieDoc(), u"NP");
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(50));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(40));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(20));
  // Taken from columns 254-266, the net amount, and not from the title's face value of 1234,56.
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(10));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  // A settlement carries no reason, whatever the reason columns hold.
  EXPECT_TRUE(pago.MotivoRejeicaoComando().Text().empty());

  EXPECT_EQ(Lista(Lido(1).MotivoRejeicaoComando()), V{u"029"});
  EXPECT_EQ(Lista(Lido(1).DescricaoMotivoRejeicaoComando()), V{u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE"});
  // A blank reason reads as zeros.
  EXPECT_EQ(Lista(Lido(2).MotivoRejeicaoComando()), V{u"000"});
  EXPECT_EQ(Lista(Lido(2).DescricaoMotivoRejeicaoComando()), V{u"000 - Outros Motivos"});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
}

TEST_F(SafraRetorno, Cnab400RecusaOutroBancoEOutroBeneficiario) {
  TZuvoTitulo& guardado = Titulo();
  // Kind 01 is a natural person while the beneficiary is a company, so a kind copied too early
  // would show in the check after the loop.
  const std::u16string detalhe = Detalhe400(u"01", u"01234" u"01234567" u"8", u"001", u"06", u"000000123", 2);
  // Each case departs from an acceptable file in one value, so its message tells which check
  // refused it: the bank in the header, the agency in the detail (09999 for 01234), or the last
  // digit of the header's company code (9 for 8).
  const struct {
    std::vector<std::u16string> linhas;
    const char16_t* mensagem;
  } casos[] = {
      {{Header400(u"237"), detalhe}, u"retorno.retnão é um arquivo de retorno do Banco Safra"},
      {{Header400(), Detalhe400(u"01", u"09999" u"01234567" u"8", u"001", u"06", u"000000123", 2)},
       u"Agencia: 09999 \\ Conta: 01234567 do arquivo não correspondem aos dados do Cedente!"},
      {{Header400(u"422", u"01234012345679"), detalhe}, u"Código da Empresa do arquivo inválido"},
  };
  Familia(TZuvoLayoutRemessa::c400);
  for (const auto& caso : casos) {
    TStringList l = ListaDe(caso.linhas);
    EXPECT_EQ(Falha([&] { Safra().LerRetorno400(l); }), caso.mensagem);
  }
  // The person kind of the refused files' details was not taken.
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos().IndexOf(&guardado), 0);

  // Accepted without LeCedenteRetorno, the file changes nothing of the beneficiary, its kind included.
  TStringList aceito = ListaDe({Header400(), detalhe});
  Safra().LerRetorno400(aceito);
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  // The header names EMPRESA DO ARQUIVO; the fixture's own name here shows it was passed over.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
}

TEST_F(SafraRetorno, Cnab400LeOBeneficiarioDoArquivo) {
  boleto.SetLeCedenteRetorno(true);
  std::u16string detalhe = Detalhe400(u"02", u"04321" u"87654321" u"6", u"001", u"06", u"000000123", 2);
  // String offsets count from zero, so offset 3 is column 4. Replacing fourteen characters with
  // fourteen keeps every later column in place.
  detalhe.replace(3, 14, u"11444777000161");
  Ler({Header400(u"422", u"04321876543216"), detalhe});
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.444.777/0001-61");
  EXPECT_EQ(Cedente().CodigoCedente(), u"04321876543216");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(Cedente().Agencia(), u"04321");
  // The bank's code is the agency in five places and the account with its digit: the file carries
  // no agency digit, and the beneficiary's stays.
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
  EXPECT_EQ(Cedente().Conta(), u"87654321");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");

  // A document that fails its check leaves the beneficiary's as it was; the file is read.
  detalhe.replace(3, 14, u"11444777000162");
  Ler({Header400(u"422", u"04321876543216"), detalhe});
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.444.777/0001-61");
  // One title and not two: a new read replaces the titles of the previous one.
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

  // A file of header and trailer alone has no titles and leaves the beneficiary's account.
  Ler({Header400(u"422", u"04321876543216"), Linha(400).Em(1, u"9")});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  EXPECT_EQ(Cedente().Conta(), u"87654321");
}

// --- Safra-Bradesco CNAB 400 ------------------------------------------------------------------

class SafraBradescoRetorno : public SafraRetorno {
 protected:
  // Runs after the base constructor, so every test of this fixture keeps the file name and starts
  // with the Safra-Bradesco charge type selected.
  SafraBradescoRetorno() { Seleciona(TZuvoTipoCobranca::cobSafraBradesco); }
};

std::u16string HeaderSB(const char16_t* banco = u"422", const char16_t* empresa = u"12340123456708") {
  // The company code is laid out differently from plain Safra: 12340123456708 has agency 1234 in
  // its first four places, account 1234567 in places 6 to 12 and the account digit 8 in the last.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA").Em(27, empresa).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(80, u"BANCO SAFRA").Em(95, u"200324").Em(392, u"042" u"000001");
}

std::u16string DetalheSB(const char16_t* inscricao, const char16_t* documento, const char16_t* motivo,
                         const char16_t* ocorrencia, int seq) {
  // Columns 18-31 stay blank, without the agency and account that the plain Safra detail carries,
  // so in this layout a mismatch can only come from the header's company code.
  return Linha(400)
      .Em(1, u"1").Em(2, inscricao).Em(4, documento).Em(38, u"SEU-1").Em(63, u"000000005").Em(105, motivo)
      .Em(108, u"9").Em(109, ocorrencia).Em(111, u"120424" u"DOC-1").Em(147, u"100424" u"0000000123456")
      .Em(174, u"NP" u"0000000000250" u"0000000000050")
      .Em(215, u"0000000000040" u"0000000000030" u"0000000000020" u"0000000123000" u"0000000000010"
               u"0000000000060")
      .Em(296, u"130424").Em(395, PadLeft(IntToStr(seq), 6, u'0'));
}

TEST_F(SafraBradescoRetorno, DetalhesComMotivoEmQualquerOcorrencia) {
  // Unlike plain Safra CNAB 400, where a settlement drops its reason, the settlement here keeps
  // 001. What suppresses a reason is the value 000, as the second detail shows.
  Ler({HeaderSB(), DetalheSB(u"02", u"11222333000181", u"001", u"06", 2),
       DetalheSB(u"02", u"11222333000181", u"000", u"43", 3), DetalheSB(u"02", u"11222333000181", u"013", u"77", 4),
       Linha(400).Em(1, u"9").Em(395, u"000005")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.NumeroArquivo(), 42);

  const TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(pago.NossoNumero(), u"000000005");
  // The file has a single digit, 9; the title holds the wallet in two places.
  EXPECT_EQ(pago.Carteira(), u"09");
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidacao Normal");
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(50));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(40));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(20));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(10));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  // The document kind is not read back: the title keeps its default, not the file's NP.
  EXPECT_EQ(pago.EspecieDoc(), u"DM");
  EXPECT_EQ(Lista(pago.MotivoRejeicaoComando()), V{u"001"});
  EXPECT_EQ(Lista(pago.DescricaoMotivoRejeicaoComando()), V{u"001-Moeda Invalida"});

  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Tipo(), toRetornoDespesasProtesto);
  EXPECT_TRUE(Lido(1).MotivoRejeicaoComando().Text().empty());
  // 77 is the 2010 manual's change of the interest instruction, which the 2016 one no longer lists.
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"77-Alt. Instr. Cobr. - Juros");
  EXPECT_EQ(Lista(Lido(2).DescricaoMotivoRejeicaoComando()), V{u"013-CEP Fora de Faixa da Cidade"});
}

TEST_F(SafraBradescoRetorno, RecusasEBeneficiarioDoArquivo) {
  TZuvoTitulo& guardado = Titulo();
  // Kind 01 again differs from the beneficiary's, so that a refused file leaking its detail would
  // be noticed. The same line later serves as the accepted file with a CPF.
  const std::u16string detalhe = DetalheSB(u"01", u"00012345678909", u"000", u"06", 2);
  // A file naming Bradesco is no Safra file, even for the layout that prints Bradesco's number.
  EXPECT_EQ(Falha([&] { Ler({HeaderSB(u"237"), detalhe}); }), u"retorno.ret não é um arquivo de retorno do Banco Safra");
  // Only the agency differs, 1235 for 1234. The message quotes the account as 1234567, without the
  // zero that precedes it in the code.
  EXPECT_EQ(Falha([&] { Ler({HeaderSB(u"422", u"12350123456708"), detalhe}); }),
            u"Agencia: 1235 \\ Conta: 1234567 do arquivo não correspondem aos dados do Cedente!");
  // Agency and account still match; only the final digit is 9 instead of 8, so it takes the
  // comparison of the whole code to refuse this file.
  EXPECT_EQ(Falha([&] { Ler({HeaderSB(u"422", u"12340123456709"), detalhe}); }),
            u"Código da Empresa do arquivo inválido.");
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(boleto.ListadeBoletos().IndexOf(&guardado), 0);

  // With the beneficiary read from the file: a CPF from columns 7 to 17, the agency digit kept.
  boleto.SetLeCedenteRetorno(true);
  // Agency, account and digit all come from this code: 43210765432103 gives 4321, 7654321 and 3.
  // Without the flag set above, the same header would be refused as another beneficiary's.
  Ler({HeaderSB(u"422", u"43210765432103"), detalhe});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().CodigoCedente(), u"43210765432103");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(Cedente().Agencia(), u"4321");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
  EXPECT_EQ(Cedente().Conta(), u"7654321");
  EXPECT_EQ(Cedente().ContaDigito(), u"3");

  // A document that fails its check leaves the beneficiary's document and person kind as they
  // were; the rest of the file's beneficiary is read.
  const TZuvoPessoa antes = Cedente().TipoInscricao();
  // The expected text is what Falha gives when the action raises nothing: a bad document is not a
  // reason to refuse the file.
  EXPECT_EQ(Falha([&] { Ler({HeaderSB(u"422", u"11110111111101"), DetalheSB(u"02", u"11444777000162", u"000", u"06", 2)}); }),
            u"(no failure)");
  EXPECT_EQ(Cedente().TipoInscricao(), antes);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  // Taken from the same file whose document was rejected, which shows that the header's code does
  // not depend on the document check.
  EXPECT_EQ(Cedente().CodigoCedente(), u"11110111111101");
}

}  // namespace
}  // namespace tavro::teste_safra
