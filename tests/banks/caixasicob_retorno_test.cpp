// Caixa SICOB return readers of both families: files typed column by column from the record
// tables, a distinct value in every field, read into titles and the beneficiary; refusals and
// the codes that must not stop a file.

#include "banks/caixasicob_ambiente.h"

namespace tavro::teste_sicob {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoPessoa;

class SicobRetorno : public AmbienteSicob {
 protected:
  SicobRetorno() { boleto.SetNomeArqRetorno(u"ret.txt"); }

  void Ler(TZuvoLayoutRemessa familia, const std::vector<std::u16string>& linhas) {
    TStringList l;
    for (const std::u16string& s : linhas) l.Add(s);
    boleto.SetLayoutRemessa(familia);
    if (familia == TZuvoLayoutRemessa::c240)
      Sicob().LerRetorno240(l);
    else
      Sicob().LerRetorno400(l);
  }
  TZuvoTitulo& T(int i) { return boleto.ListadeBoletos()[i]; }
  static std::vector<std::u16string> Motivos(const TZuvoTitulo& t) {
    std::vector<std::u16string> m;
    for (int i = 0; i < t.MotivoRejeicaoComando().Count(); ++i)
      m.push_back(t.MotivoRejeicaoComando()[i] + u"|" + t.DescricaoMotivoRejeicaoComando()[i]);
    return m;
  }
};

// --- CNAB 240 -----------------------------------------------------------------------------------------

TEST_F(SicobRetorno, Cnab240EveryField) {
  Cedente().SetConvenio(u"870123");
  Ler(TZuvoLayoutRemessa::c240, Retorno240());

  EXPECT_EQ(boleto.NumeroArquivo(), 321);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 3, 18));
  // Without LeCedenteRetorno the beneficiary only takes its person kind.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");
  EXPECT_EQ(Cedente().TipoInscricao(), pJuridica);
  EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  TZuvoTitulo& liquidado = T(0);
  EXPECT_EQ(liquidado.SeuNumero(), u"DOC-0000042");
  EXPECT_EQ(liquidado.NumeroDocumento(), A(u"NF-2", 25));
  EXPECT_EQ(liquidado.NossoNumero(), u"8200000002");
  EXPECT_EQ(liquidado.Carteira(), u"");
  EXPECT_EQ(liquidado.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(liquidado.OcorrenciaOriginal().Descricao(), u"06-Liquidação");
  EXPECT_EQ(Motivos(liquidado), std::vector<std::u16string>{u"03|03-Liquidação no próprio Banco."});
  EXPECT_EQ(liquidado.Vencimento(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(liquidado.ValorDocumento(), Currency::FromCents(25050));
  EXPECT_EQ(liquidado.ValorDespesaCobranca(), Currency::FromCents(350));
  EXPECT_EQ(liquidado.ValorMoraJuros(), Currency::FromCents(15));
  EXPECT_EQ(liquidado.ValorDesconto(), Currency::FromCents(100));
  EXPECT_EQ(liquidado.ValorAbatimento(), Currency::FromCents(200));
  EXPECT_EQ(liquidado.ValorIOF(), Currency::FromCents(30));
  EXPECT_EQ(liquidado.ValorRecebido(), Currency::FromCents(25215));
  EXPECT_EQ(liquidado.ValorPago(), Currency());
  EXPECT_EQ(liquidado.ValorOutrasDespesas(), Currency::FromCents(40));
  EXPECT_EQ(liquidado.ValorOutrosCreditos(), Currency::FromCents(50));
  EXPECT_EQ(liquidado.DataOcorrencia(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(liquidado.DataCredito(), EncodeDate(2024, 3, 22));
  EXPECT_EQ(liquidado.Sacado().NomeSacado(), u"");

  // A blank reason is no reason; dates of zeros leave the title without them.
  TZuvoTitulo& entrada = T(1);
  EXPECT_EQ(entrada.OcorrenciaOriginal().Descricao(), u"02-Entrada Confirmada");
  EXPECT_EQ(entrada.NossoNumero(), u"0000012345");
  EXPECT_EQ(entrada.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_TRUE(Motivos(entrada).empty());
  EXPECT_EQ(entrada.DataOcorrencia(), 0);
  EXPECT_EQ(entrada.DataCredito(), 0);

  TZuvoTitulo& rejeitado = T(2);
  EXPECT_EQ(rejeitado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(Motivos(rejeitado), std::vector<std::u16string>{u"08|08-Nosso número inválido."});
  EXPECT_EQ(rejeitado.Vencimento(), 0);

  // An unknown code keeps its own code; a reason that is no number keeps its code too.
  TZuvoTitulo& desconhecido = T(3);
  EXPECT_EQ(desconhecido.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido.OcorrenciaOriginal().CodigoBanco(), u"99");
  EXPECT_EQ(desconhecido.OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");
  EXPECT_EQ(Motivos(desconhecido), std::vector<std::u16string>{u"AB|"});
}

TEST_F(SicobRetorno, Cnab240BeneficiaryFromTheFile) {
  boleto.SetLeCedenteRetorno(true);
  std::vector<std::u16string> linhas = Retorno240();
  linhas[0] = Cabecalho240(u"04321");
  linhas[1] = Lote240(u"1", u"000011144477735");
  Ler(TZuvoLayoutRemessa::c240, linhas);
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO LTDA");
  EXPECT_EQ(Cedente().TipoInscricao(), pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"111.444.777-35");
  EXPECT_EQ(Cedente().Agencia(), u"04321");
  // The header's agency digit (58); 71 and 72 are the check digits of the code, which the
  // remittance computes: the account's own digit stays as the host gave it.
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
  EXPECT_EQ(Cedente().Conta(), u"00012345");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");
  EXPECT_EQ(Cedente().CodigoCedente(), u"87000012345");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 4);
}

TEST_F(SicobRetorno, Cnab240ReadsToTheLastDetailWithoutTrailers) {
  std::vector<std::u16string> linhas = Retorno240();
  linhas.resize(5);
  Ler(TZuvoLayoutRemessa::c240, linhas);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(T(0).ValorRecebido(), Currency::FromCents(25215));
}

// --- CNAB 400 -----------------------------------------------------------------------------------------

TEST_F(SicobRetorno, Cnab400EveryField) {
  Ler(TZuvoLayoutRemessa::c400, Retorno400());

  EXPECT_EQ(boleto.NumeroArquivo(), 321);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 15));
  // Without LeCedenteRetorno the beneficiary keeps its own data: the header's seven-digit code
  // would change every barcode issued afterwards.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(Cedente().Agencia(), u"01234");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
  EXPECT_EQ(Cedente().Conta(), u"00012345");
  EXPECT_EQ(Cedente().ContaDigito(), u"6");
  EXPECT_EQ(Cedente().CodigoCedente(), u"87000012345");
  EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 5);
  TZuvoTitulo& baixa = T(0);
  EXPECT_EQ(baixa.Carteira(), u"SR");
  EXPECT_EQ(baixa.SeuNumero(), A(u"SEU-NUMERO-1", 25));
  EXPECT_EQ(baixa.NumeroDocumento(), A(u"NF-2", 10));
  EXPECT_EQ(baixa.NossoNumero(), u"8200000002");
  EXPECT_EQ(baixa.OcorrenciaOriginal().Tipo(), toRetornoBaixado);
  EXPECT_EQ(baixa.OcorrenciaOriginal().Descricao(), u"02-Baixa Confirmada");
  EXPECT_EQ(Motivos(baixa), std::vector<std::u16string>{u"09|09-Comandada Banco."});
  EXPECT_EQ(baixa.DataOcorrencia(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(baixa.Vencimento(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(baixa.ValorDocumento(), Currency::FromCents(25050));
  EXPECT_EQ(baixa.ValorDespesaCobranca(), Currency::FromCents(350));
  EXPECT_EQ(baixa.ValorOutrasDespesas(), Currency::FromCents(40));
  EXPECT_EQ(baixa.ValorIOF(), Currency::FromCents(30));
  EXPECT_EQ(baixa.ValorAbatimento(), Currency::FromCents(200));
  EXPECT_EQ(baixa.ValorDesconto(), Currency::FromCents(100));
  EXPECT_EQ(baixa.ValorRecebido(), Currency::FromCents(25215));
  EXPECT_EQ(baixa.ValorMoraJuros(), Currency::FromCents(15));
  EXPECT_EQ(baixa.ValorOutrosCreditos(), Currency::FromCents(50));
  EXPECT_EQ(baixa.DataCredito(), EncodeDate(2024, 3, 23));
  EXPECT_EQ(baixa.Liquidacao().Banco(), 0);

  // A detail starting with 7 reads like one starting with 1; the reason of a settlement is not
  // read. A payment without tariff (176-181 zeros) has its credit date all the same.
  TZuvoTitulo& liquidado = T(1);
  EXPECT_EQ(liquidado.Carteira(), u"CS");
  EXPECT_EQ(liquidado.NossoNumero(), u"0000012345");
  EXPECT_EQ(liquidado.OcorrenciaOriginal().Descricao(), u"21-Liquidação");
  EXPECT_TRUE(Motivos(liquidado).empty());
  EXPECT_EQ(liquidado.DataCredito(), EncodeDate(2024, 3, 23));

  // Blank reasons read "00"; a reason that is no number keeps its code and does not stop the file.
  // A credit date of zeros is no date.
  EXPECT_EQ(T(2).DataCredito(), 0);
  EXPECT_EQ(T(2).Carteira(), u"CR");
  EXPECT_EQ(T(2).OcorrenciaOriginal().Tipo(), toRetornoVencimentoAlterado);
  EXPECT_EQ(Motivos(T(2)), std::vector<std::u16string>{u"00|"});
  EXPECT_EQ(T(3).Carteira(), u"");
  EXPECT_EQ(T(3).NossoNumero(), u"0000000001");
  EXPECT_EQ(Motivos(T(3)), std::vector<std::u16string>{u"X1|"});

  TZuvoTitulo& desconhecido = T(4);
  EXPECT_EQ(desconhecido.Carteira(), u"DE");
  EXPECT_EQ(desconhecido.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido.OcorrenciaOriginal().Descricao(), u"44-Outras Ocorrências");
  EXPECT_TRUE(Motivos(desconhecido).empty());
}

TEST_F(SicobRetorno, Cnab400BeneficiaryFromTheFileOnlyWhenAsked) {
  boleto.SetLeCedenteRetorno(true);
  Ler(TZuvoLayoutRemessa::c400, Retorno400());
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO LTDA");
  EXPECT_EQ(Cedente().Agencia(), u"01234");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"7");
  EXPECT_EQ(Cedente().Conta(), u"00012345");
  EXPECT_EQ(Cedente().ContaDigito(), u"9");
  EXPECT_EQ(Cedente().CodigoCedente(), u"7654321");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 5);
}

TEST_F(SicobRetorno, Cnab400WideNossoNumeroOfTheElectronicWalletWhileReading) {
  // Under operation 870 a title of wallet "SR" takes a nosso número of up to 15 digits; the
  // maximum ends at 10 after the file.
  Cedente().SetConvenio(u"870123");
  Ler(TZuvoLayoutRemessa::c400, {Cabecalho400(), Detalhe400(u"1", u"02", u"14", u"82000000021", u"09")});
  EXPECT_EQ(T(0).NossoNumero(), u"000008200000002");
  EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
}

// The wallet rule the barcode and the remittances share refuses only letters that are none of the
// four wallets: the titles of a return file, whose wallet is one of them, blank or a code of none,
// keep their barcode.
TEST_F(SicobRetorno, TitlesReadFromAReturnKeepTheirBarcode) {
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    Ler(familia, familia == TZuvoLayoutRemessa::c240 ? Retorno240() : Retorno400());
    for (int i = 0; i < boleto.ListadeBoletos().Count(); ++i) {
      const std::u16string falha = Falha([&] { boleto.Banco().MontarCodigoBarras(T(i)); });
      EXPECT_EQ(falha.find(u"Carteira"), std::u16string::npos) << i << ": " << ToUtf8(falha);
    }
  }
  T(0).SetCarteira(u"XX");
  T(0).SetNossoNumero(u"12345");
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(T(0)); }),
            u"Carteira (pCarteira) \"XX\" inválida para a Caixa (SICOB): use CS, CR, SR ou DE");
}

// A line cut inside a number or date column fails naming the columns; none is read past its end.
TEST_F(SicobRetorno, LinesCutShortAreReadWithoutReachingPastThem) {
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    for (size_t tamanho : {0u, 1u, 8u, 14u, 60u, 150u, 215u, 300u}) {
      std::vector<std::u16string> linhas = familia == TZuvoLayoutRemessa::c240 ? Retorno240() : Retorno400();
      for (size_t i = familia == TZuvoLayoutRemessa::c240 ? 2 : 1; i < linhas.size(); ++i) linhas[i].resize(tamanho);
      SCOPED_TRACE(tamanho);
      const std::u16string falha = Falha([&] { Ler(familia, linhas); });
      EXPECT_TRUE(falha.empty() || falha.starts_with(u"Posições ")) << ToUtf8(falha);
    }
  }
}

// --- Refusals -----------------------------------------------------------------------------------------

TEST_F(SicobRetorno, FilesOfAnotherBankOrBeneficiaryAreRefusedAndChangeNothing) {
  TZuvoTitulo& pendente = Titulo(u"CS", u"1");
  const std::u16string naoEhRetorno = u"ret.txtnão é um arquivo de retorno do Caixa Economica Federal";
  std::vector<std::u16string> outroBanco240 = Retorno240();
  outroBanco240[0].replace(0, 3, u"001");
  std::vector<std::u16string> remessa240 = Retorno240();
  remessa240[0][142] = u'1';
  std::vector<std::u16string> outroBanco400 = Retorno400();
  outroBanco400[0].replace(76, 3, u"001");
  std::vector<std::u16string> outraAgencia240 = Retorno240();
  outraAgencia240[0] = Cabecalho240(u"04321");
  std::vector<std::u16string> outroDocumento240 = Retorno240();
  outroDocumento240[1] = Lote240(u"1", u"000011144477735");
  std::vector<std::u16string> outraAgencia400 = Retorno400();
  outraAgencia400[0] = Cabecalho400(u"4321");

  const struct {
    const char* caso;
    TZuvoLayoutRemessa familia;
    const std::vector<std::u16string>& linhas;
    std::u16string mensagem;
  } casos[] = {
      {"CNAB 240 of bank 001", TZuvoLayoutRemessa::c240, outroBanco240, naoEhRetorno},
      {"CNAB 240 remittance", TZuvoLayoutRemessa::c240, remessa240, naoEhRetorno},
      {"CNAB 400 of bank 001", TZuvoLayoutRemessa::c400, outroBanco400, naoEhRetorno},
      {"CNAB 240 of another agency", TZuvoLayoutRemessa::c240, outraAgencia240,
       u"Agencia: 04321 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"},
      {"CNAB 240 of another document", TZuvoLayoutRemessa::c240, outroDocumento240,
       u"CNPJ\\CPF: 11144477735 do arquivo não corresponde aos dados do Cedente!"},
      {"CNAB 400 of another agency", TZuvoLayoutRemessa::c400, outraAgencia400,
       u"Agencia: 4321 \\ Conta: 00012345 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Falha([&] { Ler(c.familia, c.linhas); }), c.mensagem) << c.caso;
    // The host's titles and beneficiary stay as they were.
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1) << c.caso;
    EXPECT_EQ(&T(0), &pendente);
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda") << c.caso;
    EXPECT_EQ(Cedente().TipoInscricao(), pJuridica) << c.caso;
  }

  // With LeCedenteRetorno the file's agency is taken instead.
  boleto.SetLeCedenteRetorno(true);
  Ler(TZuvoLayoutRemessa::c400, outraAgencia400);
  EXPECT_EQ(Cedente().Agencia(), u"04321");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 5);
}

}  // namespace
}  // namespace tavro::teste_sicob
