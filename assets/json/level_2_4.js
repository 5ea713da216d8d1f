[
  {"time": 5, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 4, "path": ["2_4_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 4, "path": ["2_4_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 31, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 1, "path": ["2_4_1", "2_4_2", "2_4_3", "2_4_4"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 5, "path": ["2_4_a", "2_4_b", "2_4_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 5, "path": ["2_4_1", "2_4_2", "2_4_3", "2_4_4"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 6, "path": ["2_4_1", "2_4_2", "2_4_3", "2_4_4"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 32, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 1, "path": ["2_4_1", "2_4_2", "2_4_3", "2_4_4"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 6, "path": ["2_4_a", "2_4_b", "2_4_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 7, "monsterType": 1, "monsterLevel": 16, "monsterGrade": 1, "count": 7, "path": ["2_4_1", "2_4_2", "2_4_3", "2_4_4"]}
]
